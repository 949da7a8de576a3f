#pragma once

#include "platform/database/database.h"
#include "tables/legal.h"

// Keeping the period tables `difproc`, `impded` and `coefded`, so that each month goes on finding
// its row.
namespace brv {

// A new period begins with the month, ends the one before it, and lasts until the next, if any.

RowId addRatesPeriod(Transaction& tx, Month from);
RowId addCoefficientsPeriod(Transaction& tx, Month from);
RowId addTaxPeriod(Transaction& tx, Month from, int brackets);

/// Stores the field that was typed into a period, with what follows from it: a new "De la" ends
/// the period before, a new "Pozitii" changes the brackets. Refuses a month that is not YYYYMM.
void storePeriodField(Transaction& tx, const Record& period, std::string_view field);

/// From 2005 the accident-risk and work-book rates are each company's own, kept in `firma`.
bool hasCompanyRates(const Difproc& period);

} // namespace brv
