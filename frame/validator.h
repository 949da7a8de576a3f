#pragma once

#include "frame/dialogue.h"
#include "frame/settings.h"

namespace brv {

enum class Validator { Started, NotInstalled, WouldNotStart };

/// Opens the window of the tax office's validator on a finished file of the kind "D112" or "D205",
/// and does not wait for it. Warns when Java will not start; a missing validator is for the caller
/// to mention or not.
Validator openDeclJava(const Setup& setup, Dialogue& user, const Path& file, std::string_view kind);

} // namespace brv
