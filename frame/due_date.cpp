#include "frame/due_date.h"

#include <algorithm>

namespace brv {
namespace {

constexpr int usualPayDay = 15;
constexpr MonthRange plausible = {{1990, 1}, {2050, 12}};

Date offTheWeekend(Date day)
{
    if (!day.isWeekend())
        return day;
    const Date monday = day + (8 - day.weekday());
    return monday.month() == day.month() ? monday : monday - 3;
}

} // namespace

Date dataDecl(Month month, int payDay)
{
    if (payDay < 1 || payDay > 31)
        payDay = usualPayDay;
    if (Date(month.year, month.month, payDay).empty()) {
        if (!plausible.contains(month))
            return {};
        payDay = usualPayDay;
    }
    const Month next = month + 1;
    return offTheWeekend(Date(next.year, next.month, std::min(payDay, next.last().day())));
}

} // namespace brv
