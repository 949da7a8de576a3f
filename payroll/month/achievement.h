#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

namespace brv {

/// Gives every contract its achievement coefficient of that month: its own, else that of its
/// workplace, else 1.
void applyAchievement(const Office& office, Dialogue& user, Month month);

} // namespace brv
