#pragma once

#include "reports/lists/list_run.h"

namespace brv {

/// One contract's medical leave over a range of months: as it was paid, and its certificates.
void printSickLeaveHistory(ListRun& run);

/// The letter that claims the fund's share of the indemnities back, and its list of certificates.
void printSickPayClaim(ListRun& run);

} // namespace brv
