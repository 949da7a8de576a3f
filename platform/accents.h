#pragma once

#include <string>
#include <string_view>

namespace brv {

/// "Brașov" as "Brasov": for searching, since few keyboards have the Romanian letters.
std::string withoutAccents(std::string_view text);

} // namespace brv
