#pragma once

#include "d112/computation/person.h"
#include "d112/computation/wage_totals.h"

// The parts of section B, in the order in which they are built.
namespace brv::d112 {

std::vector<AsiguratB1> contractRows(const Person& person, Month month);
/// `insured` has its B.1 and B.2 rows.
AsiguratB4 contributionTotals(const Insured& insured, const WageTotals& totals, const MonthData& data);
AsiguratB41 exemptSplit(const AsiguratB2& b2, const Contracts& contracts, const WageTotals& totals,
                        const MonthData& data);

} // namespace brv::d112
