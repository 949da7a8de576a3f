#pragma once

#include "frame/ui/controls.h"

namespace brv {

/// A code of a national list, chosen in the list's picker; typed while the installation lacks the list.
Control pickedCode(const char* field, const Table& list, std::string label, const Action& pick);

} // namespace brv
