#include "inputs/timesheet/day_entry.h"

#include <algorithm>

namespace brv::timesheet {
namespace {

using namespace absence;

constexpr std::string_view absences[] = {holiday,    sickLeave,      childRaising, unexcused,
                                         excused,    idleProduction, unpaidLeave,  technicalUnemployment,
                                         familyEvent};
constexpr int hoursOfADay = 24;
constexpr std::size_t lettersOfEntry = 2;

// The stored kind is the rate, 1 or 2; overtime that is paid apart adds 2.
constexpr int apart = 2;

} // namespace

Number hoursOf(std::string_view entry)
{
    return Number::leading(entry);
}

std::optional<std::string> refusalOfEntry(std::string_view entry)
{
    if (entry.empty() || std::ranges::count(absences, entry))
        return std::nullopt;
    // Read from its start, "7.5" would count 7 hours.
    if (entry.find_first_of(".,") != std::string_view::npos)
        return "Orele se ponteaza intregi, fara zecimale!";
    if (hoursOf(entry) > hoursOfADay)
        return "Nu se pot ponta mai mult de 24 de ore intr-o zi!";
    if (hoursOf(entry) < 1 || entry.size() > lettersOfEntry)
        return "Valorile posibile sunt: cifre, CO, CB, CC, N, I, GP, FS, ST, EV";
    return std::nullopt;
}

ExtraHours ExtraHours::of(const Pz& day)
{
    const auto sup = KindAndHours::of(day.sup);
    const auto no = KindAndHours::of(day.no);
    return {.overtime = sup.hours,
            .secondOvertimeRate = sup.kind > 0 && sup.kind % 2 == 0,
            .overtimeApart = sup.kind > apart,
            .night = no.hours,
            .secondNightRate = no.kind == 2};
}

void ExtraHours::writeInto(Pz& day) const
{
    day.sup = KindAndHours{(secondOvertimeRate ? 2 : 1) + (overtimeApart ? apart : 0), overtime}.text();
    day.no = KindAndHours{secondNightRate ? 2 : 1, night}.text();
}

} // namespace brv::timesheet
