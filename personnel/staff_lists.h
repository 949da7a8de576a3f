#pragma once

#include "frame/office.h"
#include "platform/report/report.h"

// The lists of the current employees that the menu prints without asking anything.
namespace brv {

Report listalfa(const Office& office);
Report lsemn(const Office& office);
/// Overtime hours of the working month, with their pay as last calculated.
Report oresup(const Office& office);
/// Holiday of the working year: the entitlement, the days taken up to the working month, the rest.
Report zileco(const Office& office);

} // namespace brv
