#pragma once

#include "reports/lists/list_run.h"

namespace brv {

// These three show the current employees with the inputs of the working month.
void printWorkplaceAdvances(ListRun& run);
/// First all employment contracts, then the base jobs alone.
void printAllAdvances(ListRun& run);
void printWages(ListRun& run);

// These two show an archived month.
void printAbsences(ListRun& run);
void printDependants(ListRun& run);

} // namespace brv
