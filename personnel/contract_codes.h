#pragma once

#include "platform/database/database.h"

namespace brv {

/// The smallest personnel number that no current employee has.
int calcMarca(const Reader& db);

/// The insured's category in the unemployment declarations before 2011.
std::string tipSomaj(bool fullTime, std::string_view fixedTermMark, int hoursPerDay, std::string_view cm,
                     int tipcps);

/// The days of a month that decide a category of `tipAsig`.
struct AbsenceDays {
    Number childCare, workAccident, medicalLeave, technicalUnemployment;
};

/// The insured's category in the health declarations before 2011.
std::string tipAsig(Month month, std::string_view cm, const AbsenceDays& days);

} // namespace brv
