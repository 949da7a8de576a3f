#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brv {

/// Whether the text is an international bank account number whose check digits hold (ISO 13616:
/// the country, two check digits and the account, the whole taken as a number leaving 1 by 97).
/// Blanks between groups are allowed, as on paper.
bool isIban(std::string_view account);

/// The account of that country with the check digits that make it one.
std::string ibanOf(std::string_view country, std::string_view account);

/// What to tell the user who stored an account that is typed but is no IBAN, naming whose it is.
std::optional<std::string> accountWarning(std::string_view account, std::string_view whose);

} // namespace brv
