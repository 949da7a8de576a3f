#pragma once

#include "platform/date.h"
#include "platform/number.h"

#include <string>
#include <string_view>

namespace brv {

/// What a field can hold. An `Int` is a code, a year or a position; a `Num` is anything that is
/// computed with.
enum class Kind : unsigned char { Text, Int, Num, Date, Flag };

/// One value of any kind, for the code that serves every table: storage, forms, reports, exports.
class Value {
public:
    Value() = default;
    Value(std::string text) : letters(std::move(text)) {}
    Value(std::string_view text) : letters(text) {}
    Value(const char* text) : letters(text) {}
    template <std::integral T>
    Value(T whole) : amount(whole), what(Kind::Int)
    {
    }
    Value(bool flag) : amount(int(flag)), what(Kind::Flag) {}
    Value(char) = delete;
    /// Shown without decimals when whole, else with two.
    Value(const Number& number) : Value(number, number.isWhole() ? 0 : 2) {}
    Value(const Number& number, int decimals) : amount(number), what(Kind::Num), places(decimals) {}
    template <int Decimals>
    Value(Fixed<Decimals> stored) : Value(Number(stored), Decimals)
    {
    }
    Value(Fine stored) : Value(Number(stored), 0) {}
    Value(Date date) : day(date), what(Kind::Date) {}

    /// Reads what `text()` writes, an ISO date, and T/F, true/false or 1/0; nothing when it is none.
    static std::optional<Value> parse(std::string_view text, Kind kind);

    Kind kind() const { return what; }
    int decimals() const { return places; }
    bool isNumeric() const { return what == Kind::Int || what == Kind::Num; }
    /// Blank, zero, no date or false.
    bool empty() const { return letters.empty() && !amount && day.empty(); }

    Number number() const { return what == Kind::Text ? Number::leading(letters) : amount; }
    int toInt() const { return number().toInt(); }
    bool flag() const { return !empty(); }
    Date date() const { return day; }
    /// As the user types it: "1234.50", "31/12/2025", "Da".
    std::string text() const;

    /// Numbers are equal whatever their kinds.
    bool operator==(const Value& other) const
    {
        return amount == other.amount && letters == other.letters && day == other.day;
    }

private:
    Number amount;
    std::string letters;
    Date day;
    Kind what = Kind::Text;
    int places = 0;
};

std::ostream& operator<<(std::ostream& out, const Value& value);

/// The texts of the values, one after the other: cat("an=", 2025).
template <typename... Pieces>
std::string cat(const Pieces&... pieces)
{
    std::string result;
    (result.append(Value(pieces).text()), ...);
    return result;
}

} // namespace brv
