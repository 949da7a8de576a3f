#pragma once

#include <string>
#include <string_view>

namespace brv {

/// One byte for each character. S and T with a comma become the cedilla forms, the only ones that
/// the code page has; any other character that it lacks becomes "?".
std::string toWindows1250(std::string_view text);
std::string fromWindows1250(std::string_view bytes);

} // namespace brv
