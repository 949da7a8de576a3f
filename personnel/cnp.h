#pragma once

#include <string_view>

namespace brv {

/// Whether the text is a personal numeric code: thirteen digits, a real date of birth, and the right
/// check digit.
bool ver_cnp(std::string_view code);

/// The digit that completes the first twelve.
int cnpCheckDigit(std::string_view digits);

} // namespace brv
