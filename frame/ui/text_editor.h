#pragma once

#include "platform/files.h"

namespace brv {

/// Shows an exported text file (Windows-1250, lines ended by CR LF) until the user closes it, and
/// offers to save what was changed.
void editTextFile(const Path& file);

} // namespace brv
