#include "platform/number.h"

#include "platform/error.h"
#include "platform/text.h"

#include <limits>
#include <numeric>
#include <ostream>
#include <utility>

namespace brv {
namespace {

[[noreturn]] void overflow()
{
    throw Error("Depasire numerica.");
}

Wide times(Wide a, Wide b)
{
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        overflow();
    return product;
}

Wide plus(Wide a, Wide b)
{
    Wide sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        overflow();
    return sum;
}

template <typename Narrow>
bool fits(Wide value)
{
    return value >= -Wide(std::numeric_limits<Narrow>::max()) && value <= std::numeric_limits<Narrow>::max();
}

// Wide division is several times slower than the machine's own, and seldom needed.
Wide commonDivisor(Wide a, Wide b)
{
    while (!fits<std::int64_t>(a) || !fits<std::int64_t>(b)) {
        if (b == 0)
            return a < 0 ? -a : a;
        a = std::exchange(b, a % b);
    }
    return std::gcd(static_cast<std::int64_t>(a), static_cast<std::int64_t>(b));
}

Wide nearest(Wide top, Wide bottom)
{
    const Wide whole = top / bottom;
    const Wide rest = top < 0 ? whole * bottom - top : top - whole * bottom;
    return rest >= bottom - rest ? whole + (top < 0 ? -1 : 1) : whole;
}

Number placeValue(int decimals)
{
    return decimals >= 0 ? Number::decimal(1, decimals) : Number(powerOfTen(-decimals));
}

// Reads what it can from the front of the text and leaves the rest in it.
std::optional<Number> readNumber(std::string_view& text, std::string_view points)
{
    constexpr int mostDigits = 18;
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    std::int64_t units = 0;
    int digits = 0;
    int decimals = 0;
    for (bool afterPoint = false; !text.empty() && digits < mostDigits; text.remove_prefix(1)) {
        const char c = text.front();
        if (c >= '0' && c <= '9') {
            units = units * 10 + (c - '0');
            ++digits;
            decimals += afterPoint;
        } else if (!afterPoint && points.find(c) != std::string_view::npos) {
            afterPoint = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return Number::decimal(negative ? -units : units, decimals);
}

} // namespace

Number Number::reduced(Wide top, Wide bottom)
{
    if (bottom == 1)
        return {top, 1};
    const Wide divisor = bottom < 0 ? -commonDivisor(top, bottom) : commonDivisor(top, bottom);
    return divisor == 1 ? Number(top, bottom) : Number(top / divisor, bottom / divisor);
}

std::optional<Number> Number::parse(std::string_view text)
{
    const std::string bare = trim(text);
    text = bare;
    const auto value = readNumber(text, ".,");
    return text.empty() ? value : std::nullopt;
}

Number Number::leading(std::string_view text)
{
    const std::string bare = trim(text);
    text = bare;
    return readNumber(text, ".").value_or(0);
}

std::int64_t Number::units(int decimals) const
{
    const Wide scaled = decimals == 0 ? top : times(top, powerOfTen(decimals));
    const Wide whole = bottom == 1 ? scaled : nearest(scaled, bottom);
    if (!fits<std::int64_t>(whole))
        overflow();
    return static_cast<std::int64_t>(whole);
}

int Number::toInt() const
{
    const std::int64_t whole = units(0);
    if (!fits<int>(whole))
        overflow();
    return static_cast<int>(whole);
}

std::string Number::text(int decimals) const
{
    const std::int64_t scaled = units(decimals);
    std::string digits = padLeft(std::to_string(scaled < 0 ? -scaled : scaled), decimals + 1, '0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, ".");
    return scaled < 0 ? "-" + digits : digits;
}

std::string Number::text() const
{
    int decimals = 0;
    while (decimals < 8 && powerOfTen(decimals) % bottom != 0)
        ++decimals;
    return text(decimals);
}

Number& Number::operator+=(const Number& other)
{
    if (bottom == other.bottom)
        return *this = reduced(plus(top, other.top), bottom);
    const Wide shared = commonDivisor(bottom, other.bottom);
    const Wide mine = other.bottom / shared;
    return *this = reduced(plus(times(top, mine), times(other.top, bottom / shared)), times(bottom, mine));
}

Number& Number::operator*=(const Number& other)
{
    if (top == 0 || other.top == 0)
        return *this = 0;
    return *this = reduced(times(top, other.top), times(bottom, other.bottom));
}

Number& Number::operator/=(const Number& other)
{
    if (other.top == 0)
        throw Error("Impartire la zero.");
    return *this *= Number(other.bottom, other.top);
}

bool operator==(const Number& a, const Number& b)
{
    return a.top == b.top && a.bottom == b.bottom;
}

std::strong_ordering operator<=>(const Number& a, const Number& b)
{
    if (a.bottom == b.bottom)
        return a.top <=> b.top;
    return times(a.top, b.bottom) <=> times(b.top, a.bottom);
}

Number operator+(Number a, const Number& b)
{
    return a += b;
}

Number operator-(Number a, const Number& b)
{
    return a -= b;
}

Number operator*(Number a, const Number& b)
{
    return a *= b;
}

Number operator/(Number a, const Number& b)
{
    return a /= b;
}

std::ostream& operator<<(std::ostream& out, const Number& value)
{
    return out << value.text();
}

Number round(const Number& value, int decimals)
{
    if (decimals != 0)
        return round(value / placeValue(decimals)) * placeValue(decimals);
    return value.isWhole() ? value : Number(nearest(value.top, value.bottom), 1);
}

Number roundDown(const Number& value, int decimals)
{
    if (decimals != 0)
        return roundDown(value / placeValue(decimals)) * placeValue(decimals);
    return value.isWhole() ? value : Number(value.top / value.bottom - (value.top < 0 ? 1 : 0), 1);
}

Number roundUp(const Number& value, int decimals)
{
    return -roundDown(-value, decimals);
}

Number truncate(const Number& value, int decimals)
{
    return value < 0 ? roundUp(value, decimals) : roundDown(value, decimals);
}

Number abs(const Number& value)
{
    return value < 0 ? -value : value;
}

Number min(const Number& a, const Number& b)
{
    return b < a ? b : a;
}

Number max(const Number& a, const Number& b)
{
    return a < b ? b : a;
}

Number quotientOrZero(const Number& dividend, const Number& divisor)
{
    return divisor ? dividend / divisor : Number();
}

} // namespace brv
