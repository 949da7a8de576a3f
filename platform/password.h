#pragma once

#include <string>
#include <string_view>

namespace brv {

/// A freshly salted Argon2id hash, as text.
std::string hashPassword(std::string_view password);
bool passwordMatches(const std::string& hash, std::string_view password);

} // namespace brv
