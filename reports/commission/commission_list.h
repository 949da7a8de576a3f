#pragma once

#include "reports/lists/list_run.h"

namespace brv {

/// Builds, stores and prints the month's declaration of the work-book commission.
void declareCommission(ListRun& run);

} // namespace brv
