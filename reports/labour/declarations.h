#pragma once

#include "reports/lists/list_run.h"

// The monthly declarations to the labour directorate, due before 2011. Each is built, laid before
// the user, stored, printed and, when asked, exported.
namespace brv::labour {

void declareUnemployment(ListRun& run);
void declarePensions(ListRun& run);

} // namespace brv::labour
