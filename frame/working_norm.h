#pragma once

#include "tables/sal.h"

// The norm with which a contract's month was calculated.
namespace brv {

/// 0 for a contract by the month in a month without working days.
Number hoursPerDay(const Sal& row);
Number hoursPerMonth(const Sal& row);

} // namespace brv
