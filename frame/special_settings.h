#pragma once

#include "frame/office.h"

namespace brv {

/// Makes the edited settings those of the running program and stores them: the switches with the
/// current company, and the four program-wide options for all.
void saveSpecialSettings(Office& office, Settings edited);

} // namespace brv
