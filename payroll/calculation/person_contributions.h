#pragma once

#include "payroll/calculation/pay_case.h"
#include "platform/database/database.h"

namespace brv::calculation {

/// One of a person's contracts of the month, as its own calculation left it.
struct PersonContract {
    /// `abc` and `absa`, and the pension base without the medical leave, `bbc`.
    Number pensionBase, healthBase, wageBase;
    Number strei, fdsanimp;
    /// The share of the month for which the minimum bases are due.
    Number insuredShare;
    Number pensionRate;
    /// A labour contract, for which the minimum bases are owed.
    bool underMinimum = true;
};

/// What a contract owes once the person's contracts are taken together.
struct PersonShare {
    Number strei, fdsanimp, par_cas, par_cass;
};

/// The month's terms of the minimum bases; wages of 0 when the month has none or the person is excepted.
struct MinimumBases {
    Number pensionWage, healthWage;
    /// From 2023 the pension base is declared in whole lei.
    bool wholeLei = false;
};

/// Which of a person's contracts bear what the person owes beyond the sum of their own contributions.
struct Bearers {
    /// The withholding that the rounding changes.
    std::size_t adjusted = 0;
    std::size_t toppedUp = 0;
    /// Medical leave may be insured under a rule of its own, so that the contracts keep their own
    /// contributions, and the top-up lifts only the bases without it.
    bool withLeave = false;
    /// Yet when each contract withheld the plain rates of its bases, the leave was insured under the
    /// common rule, and the person's contributions are rounded once all the same.
    bool plainRates = false;
};

/// The minimum bases that OUG 79/2017 brought are the person's: they do not apply to somebody whose
/// labour contracts together reach them, and the employer tops a person up once. The D112 states a person's
/// contributions as the rates of the bases together, each rounded once, and the tax office checks them
/// so. The contracts share one pension rate.
std::vector<PersonShare> personContributions(const std::vector<PersonContract>& contracts,
                                             const MinimumBases& minimum, const Number& healthRate,
                                             const Bearers& bearers);

/// Applies it to the month's archive from 2011, before the D112 reads it, and to the contracts in
/// `sal` unless the pass is made for the D112 alone.
void settlePersons(Transaction& tx, const PayMonth& period, Pass pass);

} // namespace brv::calculation
