#pragma once

#include "tables/timesheet.h"

#include <optional>

namespace brv::timesheet {

/// What a day holds in place of hours.
namespace absence {
constexpr std::string_view holiday = "CO", sickLeave = "CB", childRaising = "CC";
constexpr std::string_view unexcused = "N", excused = "I", unpaidLeave = "FS";
constexpr std::string_view idleProduction = "GP", technicalUnemployment = "ST", familyEvent = "EV";
} // namespace absence

/// The number with which the entry begins; 0 for an absence.
Number hoursOf(std::string_view entry);

/// Why no day can hold the entry, which is trimmed and in capitals, if none can.
std::optional<std::string> refusalOfEntry(std::string_view entry);

/// The overtime and the night work within a day's hours.
struct ExtraHours {
    int overtime = 0;
    bool secondOvertimeRate = false;
    /// Paid as overtime alone, instead of as hours worked with a bonus.
    bool overtimeApart = false;
    int night = 0;
    bool secondNightRate = false;

    static ExtraHours of(const Pz& day);
    void writeInto(Pz& day) const;
    bool any() const { return overtime > 0 || night > 0; }
};

} // namespace brv::timesheet
