#pragma once

#include "payroll/calculation/calculs.h"

// From net to gross, by secant steps over `calculs`. Every amount is in whole lei, so nets are
// compared exactly; rounding and the steps of the deduction can put one out of reach.
namespace brv::calculation {

/// The trial at which a solver ended, and its results.
struct Solution {
    Number amount;
    Lsv lsv;
    /// Its net less the wanted one: 0 when solved.
    Number miss;
};

/// What the inverse calculation of this contract looks for.
Unknown unknownOf(const PayCase& c);

/// The field of `sal` that holds that unknown.
const Field& fieldOf(Unknown unknown);

/// The inverse calculation, starting from the value that the contract holds. When the net is out of
/// reach, that value stays unless the last trial came closer; when even 0 pays more, it is 0.
Solution calc_i(const PayCase& c, const Number& wantedNet);

bool hasNetBonuses(const PayCase& c);

/// The gross that, on top of the pay, brings the net bonuses; `lsv.bonuses` has it by kind.
Solution calcPrimaBruta(const PayCase& c);

} // namespace brv::calculation
