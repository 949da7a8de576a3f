#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brv {

/// The rows of comma-separated text (RFC 4180), without its blank lines.
std::vector<std::vector<std::string>> parseCsv(std::string_view text);

} // namespace brv
