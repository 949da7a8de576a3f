#include "platform/iban.h"

#include "platform/text.h"
#include "platform/value.h"

namespace brv {
namespace {

// What is left by 97 of the number that the letters and digits spell, a letter standing for 10 to 35.
std::optional<int> restBy97(std::string_view characters)
{
    int rest = 0;
    for (const char c : characters) {
        if (c >= '0' && c <= '9')
            rest = (rest * 10 + (c - '0')) % 97;
        else if (c >= 'A' && c <= 'Z')
            rest = (rest * 100 + (c - 'A' + 10)) % 97;
        else
            return std::nullopt;
    }
    return rest;
}

} // namespace

bool isIban(std::string_view account)
{
    std::string bare;
    for (const char c : account)
        if (c != ' ')
            bare += c;
    constexpr std::size_t shortest = 15, longest = 34;
    if (bare.size() < shortest || bare.size() > longest || !isDigits(bare.substr(2, 2)))
        return false;
    const auto rest = restBy97(bare.substr(4) + bare.substr(0, 4));
    return rest == 1 && bare[0] >= 'A' && bare[0] <= 'Z' && bare[1] >= 'A' && bare[1] <= 'Z';
}

std::string ibanOf(std::string_view country, std::string_view account)
{
    const int rest = restBy97(cat(account, country, "00")).value_or(0);
    return cat(country, zeroFata(98 - rest, 2), account);
}

std::optional<std::string> accountWarning(std::string_view account, std::string_view whose)
{
    if (trim(account).empty() || isIban(account))
        return std::nullopt;
    return cat("Contul ", trim(account), " (", whose,
               ") nu este un IBAN corect: cifrele de control nu se potrivesc.\nA fost salvat, dar banca va "
               "refuza plata pana il corectati.");
}

} // namespace brv
