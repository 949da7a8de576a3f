#pragma once

#include <compare>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace brv {

class Date;

/// A calendar month. The four ways in which tables and folders store one are its conversions.
struct Month {
    int year = 0;
    int month = 0;

    static constexpr Month fromSerial(int value) { return {(value - 1) / 12, (value - 1) % 12 + 1}; }
    static constexpr Month fromLn(int value) { return Month{2011, 1} + value; }

    constexpr int yyyymm() const { return year * 100 + month; }
    constexpr int serial() const { return year * 12 + month; }
    /// Months since January 2011.
    constexpr int ln() const { return (year - 2011) * 12 + month - 1; }
    std::string mmyyyy() const;

    Date first() const;
    Date last() const;
    bool contains(Date date) const;

    constexpr Month operator+(int months) const { return fromSerial(serial() + months); }
    constexpr Month operator-(int months) const { return *this + -months; }
    constexpr int operator-(Month other) const { return serial() - other.serial(); }
    constexpr auto operator<=>(const Month&) const = default;
};

/// A day, or the empty date, which comes before every day.
class Date {
public:
    Date() = default;
    /// Empty when the calendar has no such day.
    Date(int year, int month, int day);

    static Date today();
    /// Day, month and four-digit year with any separator; a blank text is the empty date.
    static std::optional<Date> parse(std::string_view text);
    static Date fromIso(std::string_view text);

    bool empty() const { return packed == 0; }
    int year() const { return packed / 10000; }
    int month() const { return packed / 100 % 100; }
    int day() const { return packed % 100; }
    Month yearMonth() const { return {year(), month()}; }
    int yyyymmdd() const { return packed; }
    /// 1 is Monday, 7 Sunday.
    int weekday() const;
    bool isWeekend() const { return weekday() > 5; }

    /// "31/12/2025"; nothing for the empty date.
    std::string text(char separator = '/') const;
    std::string iso() const;

    /// The empty date stays empty.
    Date operator+(int days) const;
    Date operator-(int days) const { return *this + -days; }
    /// Days between the two; 0 when either is empty.
    int operator-(Date other) const;
    auto operator<=>(const Date&) const = default;

private:
    int packed = 0;
};

/// The local time as YYYYMMDDhhmmss.
std::string timestamp();

std::ostream& operator<<(std::ostream& out, Date date);
std::ostream& operator<<(std::ostream& out, Month month);

/// A value of the law with the first month in which it holds. A new law adds a row.
template <typename T>
struct Dated {
    Month from;
    T value;
    std::string_view act = {};
};

/// The rows are in order of month; the first also serves the months before it.
template <typename T, std::size_t N>
constexpr const T& inForce(const Dated<T> (&rows)[N], Month month)
{
    std::size_t i = N - 1;
    while (i > 0 && month < rows[i].from)
        --i;
    return rows[i].value;
}

/// A named stretch of months, both ends included.
struct MonthRange {
    Month first = {0, 1};
    Month last = {9999, 12};

    constexpr bool contains(Month month) const { return first <= month && month <= last; }
};

} // namespace brv
