#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "tables/locm.h"
#include "tables/sal.h"

namespace brv {

/// The hours of a contract in a month without absences.
Number fullMonthHours(const Sal& contract, const Locm& workplace, const Number& workingDays);

/// Gives every present contract the working days between its hiring and its leaving as worked,
/// less the holiday, absence and hours by time already typed, whose entries it keeps with the
/// overtime. Child-care and unpaid leave go on for those days. Whoever has a medical certificate
/// keeps its days and works the others, those that the certificates cover unpaid left out too.
/// A closed month is refused.
void pontAuto(const Office& office, Dialogue& user);

} // namespace brv
