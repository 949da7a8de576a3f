#pragma once

#include "frame/ui/form.h"
#include "personnel/employee/dependants.h"
#include "personnel/workplaces.h"

namespace brv::employee {

/// What the pages of the employee window work on: the current contract and what goes with it.
struct Draft {
    Sal& contract;
    PendingDependants dependants{capp.db()};
    Workplaces workplaces{capp.db()};
    /// Whether the boxes of a resident from abroad are shown.
    bool isForeign = false;

    const Locm& workplace() const { return workplaces[contract.locm]; }
};

/// As "Calc coef" computes it in the working month.
Number deductionCoefficient(const Sal& contract, const std::vector<Sal2>& dependants);

/// Said by the buttons that need a contract with a code.
inline const std::string saveEmployeeFirst =
    "Completati datele angajatului si salvati-le inainte de folosi aceasta optiune!";

/// A box for lei that is empty while there are none.
inline Control amount(std::string label, const char* field)
{
    return text(std::move(label), field).chars(6).blankZero();
}

/// After a save: names the personal codes of the contract and its dependants that fail the check.
void warnAboutPersonalCodes(const Draft& draft);

Controls contractPage(Draft& draft);
Controls personalPage(Draft& draft);
Controls monthlyPage(Draft& draft);
Control incomeBreakdown(Sal& contract);
Controls globalIncomePage();

} // namespace brv::employee
