#pragma once

#include "platform/database/database.h"

#include <map>

namespace brv {

/// The working days: Monday to Friday, less the holidays of `zilelib`, which are read once.
class Calendar {
public:
    explicit Calendar(const Reader& db);
    explicit Calendar(std::vector<Date> holidays = {});

    bool isHoliday(Date day) const;
    bool isWorkingDay(Date day) const { return !day.isWeekend() && !isHoliday(day); }

    /// Both ends count; 0 when either is empty or they are in the wrong order.
    int zileLucru(Date first, Date last) const;
    int zileLucru(Month month) const { return zileLucru(month.first(), month.last()); }

private:
    std::vector<Date> holidays;
};

inline Date ultimaZi(Month month)
{
    return month.last();
}

/// The names of the months, read once for a walk over many of them.
class MonthNames {
public:
    explicit MonthNames(const Reader& db);

    /// "Martie"; empty for a month that the table lacks.
    std::string operator[](int month) const;
    /// "Martie 2025"
    std::string of(Month month) const;

private:
    std::map<int, std::string> names;
};

/// "Martie"
std::string monthName(const Reader& db, int month);
/// "Martie 2025"
std::string monthText(const Reader& db, Month month);

} // namespace brv
