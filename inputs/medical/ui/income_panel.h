#pragma once

#include "frame/ui/controls.h"
#include "inputs/medical/average.h"
#include "personnel/upward_calls.h"
#include "tables/medical.h"

namespace brv::medical {

/// The upper half of the certificates' dialog: the months behind the average, and the incomes that
/// are typed in for the months that the archive lacks.
class IncomePanel {
public:
    /// `recomputed` runs after every new average, `added` when an income waits to be typed.
    IncomePanel(CertificatesOf holder, Action recomputed, Action added);

    Control controls();
    void calcul();
    const IncomeBase& base() const { return computed; }

    static constexpr const char* typedIncomes = "grdA";

private:
    Control baseMonths();
    Control earlierIncomes();
    void addIncome();
    void storeIncome(int row, const std::string& field);

    CertificatesOf holder;
    Action recomputed, added;
    BaseChoice choice;
    IncomeBase computed;
    std::vector<Venant> incomes;
    int currentIncome = 0;
};

/// For a box that shows an average of the working month.
std::string averageMask();

} // namespace brv::medical
