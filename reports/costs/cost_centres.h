#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "tables/arhiva.h"

namespace brv {

enum class CentreKind { Workplace = 1, Branch, District };

/// The part of the company, and the archived month, whose cost is wanted.
struct CostSelection {
    Month month;
    CentreKind kind = CentreKind::Workplace;
    std::vector<int> codes = {};
};

/// The archive rows of the selection, by name; nothing when it holds no workplace and no district.
std::optional<std::vector<Arhiva1>> rowsOfCentres(const Reader& db, const CostSelection& selection);

/// "Martie     2025": the years of several such labels stand one under the other.
std::string monthLabel(const Reader& db, Month month);

/// Writes the cost page into the export folder, as "costuri" with the company and the month, and opens it.
void showCostPage(const Office& office, Dialogue& user, const CostSelection& selection);
/// Opens a workbook with a line for each contract.
void showStaffStatistic(const Office& office, Dialogue& user, const CostSelection& selection);

} // namespace brv
