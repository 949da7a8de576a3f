#pragma once

#include "reports/lists/list_run.h"

// The papers with which an employer claimed the state's support of 2020 for one month. Each claim also
// leaves its rows in the installation's folder, as a dBASE table and as a worksheet.
namespace brv {

/// OUG 30/2020
void claimTechnicalUnemployment(ListRun& run);
/// Legea 19/2020
void claimChildCareDays(ListRun& run);
/// OUG 92/2020
void claimReturnToWork(ListRun& run);

} // namespace brv
