#include "personnel/cnp.h"

#include "platform/date.h"
#include "platform/text.h"
#include "platform/value.h"

namespace brv {
namespace {

int twoDigits(std::string_view code, std::size_t at)
{
    return (code[at] - '0') * 10 + (code[at + 1] - '0');
}

bool hasRealBirthDate(std::string_view code)
{
    // The codes of foreigners do not tell the century.
    if (code[0] >= '8')
        return true;
    const int century = code[0] <= '2' ? 1900 : code[0] <= '4' ? 1800 : 2000;
    return !Date(century + twoDigits(code, 1), twoDigits(code, 3), twoDigits(code, 5)).empty();
}

} // namespace

bool ver_cnp(std::string_view code)
{
    const std::string digits = trim(code);
    return digits.size() == 13 && isDigits(digits) && digits[0] != '0' && hasRealBirthDate(digits) &&
           digits[12] - '0' == cnpCheckDigit(digits);
}

int cnpCheckDigit(std::string_view digits)
{
    constexpr int weights[] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    int sum = 0;
    for (std::size_t i = 0; i < std::size(weights); ++i)
        sum += (digits.at(i) - '0') * weights[i];
    return sum % 11 == 10 ? 1 : sum % 11;
}

std::optional<std::string> personalCodeWarning(const Sal& contract, const std::vector<Sal2>& dependants)
{
    std::string wrong;
    const auto check = [&](const auto& person, std::string_view who) {
        if (!trim(person.cnp).empty() && !ver_cnp(person.cnp))
            wrong += cat("\n", fullName(person), " (", who, "): ", trim(person.cnp));
    };
    check(contract, "angajat");
    for (const Sal2& dependant : dependants)
        check(dependant, "persoana in intretinere");
    if (wrong.empty())
        return std::nullopt;
    return cat("CNP incorect, pe care declaratia D112 il refuza:", wrong,
               "\nDatele au fost salvate; corectati CNP-ul.");
}

} // namespace brv
