#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "tables/locm.h"
#include "tables/sal.h"

namespace brv {

/// The hours of a contract in a month without absences.
Number fullMonthHours(const Sal& contract, const Locm& workplace, const Number& workingDays);

/// Gives every present contract the working month as worked in full, without extra hours.
/// Child-care and unpaid leave go on for the whole month; whoever has a medical certificate keeps
/// his hours.
void pontAuto(const Office& office, Dialogue& user);

} // namespace brv
