#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

// The file in which the work-book commissions of several companies went to the labour inspectorate.
namespace brv {

/// The months that any company has declared, oldest first.
std::vector<Month> commissionMonths(const Reader& db);
/// By name.
std::vector<Soc> companiesDeclaringCommission(const Reader& db, Month month);

/// Writes a line for each company and copies the file into the export folder and into its "rez".
void copyCommissionFile(const Office& office, Dialogue& user, Month month, const std::vector<Soc>& companies);

} // namespace brv
