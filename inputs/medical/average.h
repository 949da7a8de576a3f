#pragma once

#include "frame/office.h"

namespace brv::medical {

/// From this month the base covers all contracts of the person and is capped by the minimum wage.
constexpr Month personalBaseFrom = {2007, 8};

struct BaseMonth {
    Month month;
    int marca = 0;
    Number zile, sal;
    /// Kept apart from the days and the pay only before `personalBaseFrom`.
    Number zilecm, sumacm;
};

/// What a certificate is paid from: `medie` is `baza` over `zile`.
struct IncomeBase {
    /// Newest first.
    std::vector<BaseMonth> months;
    Number baza, zile, medie;
};

/// Has a say only before `personalBaseFrom`: from then on the law fixes the base.
struct BaseChoice {
    /// The newest months kept of the twelve before.
    int months = 6;
    bool withoutMedicalLeave = false;
};

int averageDecimals(Month working);
/// The average daily income, rounded as it is declared in that month; 0 without days.
Number medie(const Number& base, const Number& days, Month working);

/// The base of the working month, from the archive and from `venant`. Throws `NoLegalParameters`
/// when a month that counts has no ceiling.
IncomeBase incomeBase(const Office& office, int coda, const std::string& cnp, const BaseChoice& choice = {});

} // namespace brv::medical
