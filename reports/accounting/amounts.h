#pragma once

#include "platform/database/database.h"

#include <map>

namespace brv::accounting {

/// The codes of the note's lines, as the settings know them.
enum Line {
    GrossPay = 1,
    WorkBookCommission,
    EmployerPension,
    EmployerUnemployment,
    EmployerHealth,
    AccidentInsurance,
    GuaranteeFund,
    EmployeePension,
    EmployeeHealth,
    EmployeeUnemployment,
    IncomeTax,
    LeaveContribution,
    Subsidies,
    Advances,
    FundIndemnities,
    DeathAid,
    WorkInsurance = 20,
    PensionTopUp,
    Garnishments,
    Furlough,
    FurloughPension,
    FurloughHealth,
    FurloughTax,
    Tickets,
    VoluntaryPension,
};

/// What a month books, before the accounts are known.
struct Amounts {
    /// Booked even at zero, provided that the settings have the line.
    std::map<int, Number> standing;
    /// Booked after them in this order, with or without settings.
    std::vector<std::pair<Line, Number>> occasional = {};
};

/// By the rules of the month's period. What was never declared reads as zero.
Amounts amountsOf(const Reader& db, int company, Month month);

} // namespace brv::accounting
