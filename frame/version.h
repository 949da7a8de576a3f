#pragma once

#include <string>
#include <string_view>

namespace brv {

/// "1.0.1" as "1.0.0001", so that versions compare as texts.
std::string paddedVersion(std::string_view version);
/// Of this program.
std::string pcversiune();

} // namespace brv
