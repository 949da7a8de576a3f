#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace brv {

using Wide = __int128;

constexpr std::int64_t powerOfTen(int exponent)
{
    return exponent <= 0 ? 1 : 10 * powerOfTen(exponent - 1);
}

/// An exact fraction. Pay is divided first and rounded later, so exact halves are common and no
/// floating type rounds them all correctly. Overflow and division by zero throw `Error`.
class Number {
public:
    constexpr Number() = default;
    template <std::integral T>
    constexpr Number(T whole) : top(whole)
    {
    }
    Number(bool) = delete;

    /// `units` of the given decimal place: decimal(1234, 2) is 12.34.
    static constexpr Number decimal(std::int64_t units, int decimals)
    {
        std::int64_t scale = powerOfTen(decimals);
        for (const int prime : {2, 5})
            while (scale % prime == 0 && units % prime == 0) {
                scale /= prime;
                units /= prime;
            }
        return {units, scale};
    }

    /// The whole text as a number, with a point or a comma before its decimals.
    static std::optional<Number> parse(std::string_view text);
    /// The number with which the text begins, 0 when there is none: "8X" is 8.
    static Number leading(std::string_view text);

    constexpr explicit operator bool() const { return top != 0; }
    constexpr bool isWhole() const { return bottom == 1; }

    /// In units of the given decimal place, rounded half away from zero.
    std::int64_t units(int decimals) const;
    /// Rounded half away from zero.
    int toInt() const;
    /// Plain digits with a point, rounded to exactly that many decimals.
    std::string text(int decimals) const;
    /// Plain digits with as many decimals as it needs, eight at most.
    std::string text() const;

    constexpr Number operator-() const { return {-top, bottom}; }
    Number& operator+=(const Number& other);
    Number& operator-=(const Number& other) { return *this += -other; }
    Number& operator*=(const Number& other);
    Number& operator/=(const Number& other);

    friend bool operator==(const Number& a, const Number& b);
    friend std::strong_ordering operator<=>(const Number& a, const Number& b);
    friend Number round(const Number& value, int decimals);
    friend Number roundDown(const Number& value, int decimals);

private:
    constexpr Number(Wide top, Wide bottom) : top(top), bottom(bottom) {}
    static Number reduced(Wide top, Wide bottom);

    // In lowest terms, with a positive denominator.
    Wide top = 0;
    Wide bottom = 1;
};

bool operator==(const Number& a, const Number& b);
std::strong_ordering operator<=>(const Number& a, const Number& b);
Number operator+(Number a, const Number& b);
Number operator-(Number a, const Number& b);
Number operator*(Number a, const Number& b);
Number operator/(Number a, const Number& b);
std::ostream& operator<<(std::ostream& out, const Number& value);

// Negative decimals round to tens, hundreds and so on.

/// Half away from zero.
Number round(const Number& value, int decimals = 0);
/// Towards minus infinity.
Number roundDown(const Number& value, int decimals = 0);
/// Towards plus infinity.
Number roundUp(const Number& value, int decimals = 0);
/// Towards zero.
Number truncate(const Number& value, int decimals = 0);

Number abs(const Number& value);
Number min(const Number& a, const Number& b);
Number max(const Number& a, const Number& b);
/// For the rules in which a missing norm or count means that there is nothing to share.
Number quotientOrZero(const Number& dividend, const Number& divisor);

namespace detail {
consteval Number literal(std::string_view digits, int shift)
{
    std::int64_t units = 0;
    bool afterPoint = false;
    for (const char c : digits) {
        if (c == '.') {
            afterPoint = true;
        } else if (c != '\'') {
            units = units * 10 + (c - '0');
            shift += afterPoint;
        }
    }
    return Number::decimal(units, shift);
}
} // namespace detail

consteval Number operator""_n(const char* digits)
{
    return detail::literal(digits, 0);
}
consteval Number operator""_lei(const char* digits)
{
    return detail::literal(digits, 0);
}
consteval Number operator""_pct(const char* digits)
{
    return detail::literal(digits, 2);
}

/// A stored amount, hour count or rate. Its arithmetic gives a `Number`, so that no expression
/// truncates. Storing is the one rounding that is not written out: half away from zero, to the
/// field's decimals. Hence keep intermediate results in a `Number`, never in `auto x = row.field`.
template <int Decimals>
struct Fixed {
    std::int64_t units = 0;

    constexpr Fixed() = default;
    template <std::integral T>
    constexpr Fixed(T whole) : units(static_cast<std::int64_t>(whole) * powerOfTen(Decimals))
    {
    }
    Fixed(bool) = delete;
    Fixed(const Number& value) : units(value.units(Decimals)) {}
    template <int Other>
    Fixed(Fixed<Other> value) : Fixed(Number(value))
    {
    }

    constexpr operator Number() const
    {
        if constexpr (Decimals == 0)
            return units;
        else
            return Number::decimal(units, Decimals);
    }
    constexpr explicit operator bool() const { return units != 0; }
    int toInt() const { return Number(*this).toInt(); }

    Number operator-() const { return -Number(*this); }
    Fixed& operator+=(const Number& other) { return *this = *this + other; }
    Fixed& operator-=(const Number& other) { return *this = *this - other; }
};

/// An amount that is shown and typed in whole units, but keeps what a computation left after the point.
struct Fine : Fixed<4> {
    using Fixed::Fixed;
};

} // namespace brv
