#pragma once

#include "tables/sal.h"

#include <optional>
#include <string_view>
#include <vector>

namespace brv {

/// Whether the text is a personal numeric code: thirteen digits, a real date of birth, and the right
/// check digit.
bool ver_cnp(std::string_view code);

/// The digit that completes the first twelve.
int cnpCheckDigit(std::string_view digits);

/// Names each typed code of the contract and of its dependants that fails the check, since the D112
/// refuses it; nothing when all hold. A code not yet typed is no slip.
std::optional<std::string> personalCodeWarning(const Sal& contract, const std::vector<Sal2>& dependants);

} // namespace brv
