#pragma once

#include "frame/office.h"

namespace brv {

/// Adds a company of so many contracts, the same at every run, whose working month is ready to
/// calculate, and so many calculated months before it.
void openMixedCompany(Office& office, int contracts, int archivedMonths);

} // namespace brv
