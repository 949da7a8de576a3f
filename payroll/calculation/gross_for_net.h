#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

namespace brv {

/// Tells the user what would give the contract that net in the working month. The contract's pay and
/// results stay as they are; only what any calculation completes in its timesheet and its
/// certificates is stored.
void showGrossForNet(const Office& office, Dialogue& user, int coda, const Number& net);

} // namespace brv
