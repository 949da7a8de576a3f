#pragma once

#include "reports/lists/list_run.h"

namespace brv {

/// Puts the fiscal sheets of a year before 2012 into the export folder, and for 2011 the incomes of
/// the service contracts too.
void exportFiscalSheets(ListRun& run);

} // namespace brv
