#include "payroll/calculation/contributions.h"

namespace brv::calculation {

bool owesContributions(const PayCase& c, const GrossPay& pay)
{
    const Sal& row = c.row;
    const bool onMedicalLeave = c.month.year > 2005 && c.medicalDays() + row.zcmambp + row.zcmamf > 0;
    return !row.la2 && (pay.salbrut > 0 || row.som32 > 0 || row.jneconc > 0 || onMedicalLeave);
}

Number professionalExpenses(const PayCase& c, const Number& grossAfterContributions)
{
    if (!c.isEmployment())
        return 0;
    return min(percentOf(c.period.deducere, c.rates.chelt), max(grossAfterContributions, 0));
}

void applySpecialStatus(Contributions& due, const PayCase& c)
{
    if (c.isService() && c.row.admin && c.month.year >= 2020)
        due.unemployment.abfg = due.health.absa;
    if (!c.isDayLabourer())
        return;
    if (c.month < dayLabourersInsured)
        due = {};
    else
        due = {.pension = due.pension, .unemployment = {.sunu = due.unemployment.sunu}};
}

} // namespace brv::calculation
