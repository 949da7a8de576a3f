#pragma once

#include "reports/lists/list_run.h"

namespace brv {

/// The daily timesheet of the employees of an archived month.
void listaPZ(ListRun& run);

} // namespace brv
