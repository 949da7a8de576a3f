#pragma once

#include <functional>
#include <optional>
#include <string>

namespace brv {

/// Runs the work in a copy of this process, for a library that outside input can crash. Nothing
/// when the work gives nothing, throws, crashes or hangs. It must not touch windows or databases.
std::optional<std::string> computedApart(const std::function<std::optional<std::string>()>& work);

} // namespace brv
