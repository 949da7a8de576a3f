#pragma once

#include "tables/calendar.h"
#include "tables/medical.h"

namespace brv::calculation {

/// What a contract's medical-leave certificates mean for the contributions of one month.
struct Certificates {
    /// The month's indemnities that pay the pension contribution on their amount (`cas_cm` "A").
    Number underNewRule;
    /// Those of a leave begun before the reform of 2018 took hold ("B"), and their working days.
    Number underOldRule, oldRuleDays;
    /// Indemnities that bear no health contribution.
    Number outsideHealthBase;

    /// The certificates with their new `cas_cm`, and those with their new `data5`.
    std::vector<Concmed> marked, dated;
};

/// From all certificates of the contract, since a continuation follows the rule of its first one.
Certificates classify(const std::vector<Concmed>& certificates, Month month);

/// The fields that `classify` reads.
constexpr std::string_view classifiedFields =
    "coda, luna, tip, contin, serie, numar, seriei, numari, data2, data3, zilelucr, sumafirma, sumacas";

/// The working days of the month that its certificates cover, those that nobody pays included: the
/// unpaid first day of an illness is a day away from work all the same.
int workingDaysAway(const std::vector<Concmed>& certificates, Month month, const Calendar& calendar);

/// From this month the certificates tell which rule holds; before it the contract's totals do.
constexpr Month certificatesAreMarked = {2018, 7};

} // namespace brv::calculation
