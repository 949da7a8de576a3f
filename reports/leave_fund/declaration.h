#pragma once

#include "reports/lists/list_run.h"

namespace brv::leave_fund {

/// Prints the month's certificates and their summary, and exports both when asked. Nothing is stored.
void declareSickLeave(ListRun& run);

} // namespace brv::leave_fund
