#include "platform/date.h"

#include "platform/text.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <ostream>

namespace brv {
namespace {

std::chrono::year_month_day civil(int year, int month, int day)
{
    return std::chrono::year(year) / month / day;
}

std::chrono::sys_days dayNumber(Date date)
{
    return civil(date.year(), date.month(), date.day());
}

std::tm localTime()
{
    const std::time_t now = std::time(nullptr);
    return *std::localtime(&now);
}

} // namespace

std::string Month::mmyyyy() const
{
    return zeroFata(month, 2) + zeroFata(year, 4);
}

Date Month::first() const
{
    return {year, month, 1};
}

Date Month::last() const
{
    return (*this + 1).first() - 1;
}

bool Month::contains(Date date) const
{
    return !date.empty() && date.yearMonth() == *this;
}

Date::Date(int year, int month, int day)
{
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
        civil(year, month, day).ok())
        packed = year * 10000 + month * 100 + day;
}

Date Date::today()
{
    const std::tm now = localTime();
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

std::optional<Date> Date::parse(std::string_view text)
{
    const std::string bare = trim(text);
    if (bare.empty())
        return Date();
    int day = 0, month = 0, year = 0, read = 0;
    std::sscanf(bare.c_str(), "%2d%*[./-]%2d%*[./-]%4d%n", &day, &month, &year, &read);
    const Date date(year, month, day);
    if (read != std::ssize(bare) || year < 1000 || date.empty())
        return std::nullopt;
    return date;
}

Date Date::fromIso(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return {};
    const auto digits = [&](int from, int count) {
        int value = 0;
        for (const char c : text.substr(from, count)) {
            if (c < '0' || c > '9')
                return 0;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    return {digits(0, 4), digits(5, 2), digits(8, 2)};
}

int Date::weekday() const
{
    return static_cast<int>(std::chrono::weekday(dayNumber(*this)).iso_encoding());
}

std::string Date::text(char separator) const
{
    return empty() ? ""
                   : zeroFata(day(), 2) + separator + zeroFata(month(), 2) + separator + zeroFata(year(), 4);
}

std::string Date::iso() const
{
    return empty() ? "" : zeroFata(year(), 4) + '-' + zeroFata(month(), 2) + '-' + zeroFata(day(), 2);
}

Date Date::operator+(int days) const
{
    if (empty())
        return {};
    const std::chrono::year_month_day moved = dayNumber(*this) + std::chrono::days(days);
    return {int(moved.year()), int(unsigned(moved.month())), int(unsigned(moved.day()))};
}

int Date::operator-(Date other) const
{
    return empty() || other.empty() ? 0 : static_cast<int>((dayNumber(*this) - dayNumber(other)).count());
}

std::string timestamp()
{
    const std::tm now = localTime();
    char text[16];
    return {text, std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &now)};
}

std::ostream& operator<<(std::ostream& out, Date date)
{
    return out << date.iso();
}

std::ostream& operator<<(std::ostream& out, Month month)
{
    return out << month.year << '-' << zeroFata(month.month, 2);
}

} // namespace brv
