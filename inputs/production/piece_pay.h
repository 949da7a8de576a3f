#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "inputs/production/catalogue.h"

namespace brv::production {

/// What an individual row is worth: lei, or minutes where the phases are rated in time.
Number earnedBy(const Pontaje& row, const Catalogue& catalogue, int mode);

/// Turns the working month's production into the realised pay or the hours of the workers who are
/// paid by the piece. It computes them afresh, so it can be run any number of times.
void calc_p(const Office& office, Dialogue& user);

} // namespace brv::production
