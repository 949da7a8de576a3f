#pragma once

#include "d112/declaration.h"
#include "platform/database/database.h"
#include "tables/sal.h"

namespace brv::d112 {

/// The minimum wage of a month and its working days, over which it is prorated.
struct MinimumWage {
    Month month;
    Number wage;
    int workingDays = 0;

    /// What the days are worth at the minimum wage, unrounded.
    Number forDays(const Number& days) const;
};

/// As the month's declaration takes it. Throws `NoLegalParameters`.
MinimumWage minimumWageOf(const Reader& db, Month month);

/// Legea 177/2017 wrote into Codul fiscal art. 146 and 168 that from 2017-08 the employer owes his own
/// contributions of a labour contract on no less than the minimum wage of the days worked. The user
/// excepts a contract that the law leaves out (`admin1`); a post held without a labour contract is
/// charged on what it pays.
bool exceptedFromEmployerMinimum(const Sal& contract, bool craftCooperative);

/// The base of the employer's contributions for an income of so many days worked, unrounded.
Number employerBase(const Number& income, const Number& days, bool excepted, const MinimumWage& minimum);

/// What the employer's minimum base adds to one insured person, all his contracts together: to the
/// incomes of each working condition that sections A and B.2 declare of him, on which the employer owes
/// his pension contribution (an income of 0 stays 0), and to the health base of sections A and B.4.
/// The declaration's obligations and the employer's lists take it from here alone.
struct EmployerTopUps {
    Number normal, particular, special, health;
};

EmployerTopUps employerTopUps(const Insured& insured, const MinimumWage& minimum);

} // namespace brv::d112
