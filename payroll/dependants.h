#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "tables/legal.h"
#include "tables/sal.h"

// The persons in an employee's care: what they add to his deduction, and their record month by month.
namespace brv {

/// What multiplies the basic deduction, given the employee's own disability grade and his
/// dependants in the order of their entry.
Number calcCoef(const Coefded& period, Month month, int handicapat, const std::vector<Sal2>& dependants);

/// The same for a contract and its dependants as a window holds them. Only a "CM" contract has a
/// deduction.
Number calcCoef_x(const Reader& db, Month month, const Sal& contract, const std::vector<Sal2>& dependants);

/// Asks, and gives every contract its coefficient of the working month.
void recalcul(const Office& office, Dialogue& user);

/// The calculation's snapshot of the dependants in `arhiva2`: a month that has one keeps it.
void s_coef(Transaction& tx, Month month);

/// Asks, and replaces the working month's snapshot.
void s_coef(const Office& office, Dialogue& user);

} // namespace brv
