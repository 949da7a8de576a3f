#include "tables/calendar.h"

#include "tables/installation.h"
#include "tables/legal.h"

#include <algorithm>

namespace brv {

Calendar::Calendar(const Reader& db)
{
    db.forEach<Zilelib>({}, [&](const Zilelib& holiday) { holidays.push_back(holiday.data); });
    std::ranges::sort(holidays);
}

Calendar::Calendar(std::vector<Date> days) : holidays(std::move(days))
{
    std::ranges::sort(holidays);
}

bool Calendar::isHoliday(Date day) const
{
    return std::ranges::binary_search(holidays, day);
}

int Calendar::zileLucru(Date first, Date last) const
{
    int count = 0;
    for (Date day = first; !day.empty() && day <= last; day = day + 1)
        count += isWorkingDay(day);
    return count;
}

MonthNames::MonthNames(const Reader& db)
{
    db.forEach<Luni>({}, [&](const Luni& row) { names.try_emplace(row.cod, row.nume); });
}

std::string MonthNames::operator[](int month) const
{
    const auto found = names.find(month);
    return found == names.end() ? std::string() : found->second;
}

std::string MonthNames::of(Month month) const
{
    return cat((*this)[month.month], " ", month.year);
}

std::string monthName(const Reader& db, int month)
{
    return db.first<Luni>(where("cod = ?", month)).value_or(Luni()).nume;
}

std::string monthText(const Reader& db, Month month)
{
    return MonthNames(db).of(month);
}

} // namespace brv
