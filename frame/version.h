#pragma once

#include "platform/files.h"

namespace brv {

/// "1.0.1" as "1.0.0001", so that versions compare as texts.
std::string paddedVersion(std::string_view version);
/// Of this program.
std::string pcversiune();
/// Of another build of this program, read from its file without running it.
std::optional<std::string> versionOfProgram(const Path& executable);

} // namespace brv
