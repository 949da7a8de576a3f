#pragma once

#include "reports/lists/list_run.h"

namespace brv {

Report paySlips(const Office& office, const ListRequest& request);

void printPaySlips(ListRun& run);
/// The advances of the working month, which no calculation needs to have seen.
void printAdvanceSlips(ListRun& run);

} // namespace brv
