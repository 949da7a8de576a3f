#pragma once

#include "frame/settings.h"
#include "payroll/calculation/pay_case.h"
#include "personnel/workplaces.h"

#include <map>
#include <set>

namespace brv::calculation {

/// The pay of one day in the three months before the working month, below which a day of holiday is
/// not paid. A month comes from the archive, or else from the incomes typed into `venant`.
class HolidayAverages {
public:
    /// Gathers the months of the contracts that `ofContracts` names by their `coda`.
    static HolidayAverages pregatesteCO(const Reader& db, const Query& ofContracts, Month month,
                                        const Settings& company, const Workplaces& workplaces);

    /// In new lei, to 4 decimals; 0 when no day counts.
    Number calcCO(int coda) const;
    AverageBasis basisOf(int coda) const;

private:
    struct Earned {
        Number amount, days;
        std::set<int> months;
        bool typed = false;
    };

    std::map<int, Earned> byContract;
};

} // namespace brv::calculation
