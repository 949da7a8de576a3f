#pragma once

#include "platform/files.h"

#include <vector>

namespace brv {

/// Makes an installation in the folder, enters the case, calculates its month and writes the
/// declarations that it asks for. Returns each difference from what it expects. Throws `Error` for a
/// faulty case and for work that the program refuses.
std::vector<std::string> runCase(std::string_view text, const Path& folder);

} // namespace brv
