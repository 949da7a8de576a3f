#pragma once

#include "tables/sal.h"

// The norm with which a contract's month was calculated.
namespace brv {

/// The workplace's full day for a full-time contract, else the contract's own hours.
Number contractDay(const Sal& row);
/// The same where only an employment contract ("CM") counts as full time, as the medical-leave average
/// and the declarations before 2011 read it.
Number employeeDay(const Sal& row);
/// 0 for a contract by the month in a month without working days.
Number hoursPerDay(const Sal& row);
Number hoursPerMonth(const Sal& row);

} // namespace brv
