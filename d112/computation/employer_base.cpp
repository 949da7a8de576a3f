#include "d112/computation/employer_base.h"

#include "d112/computation/arithmetic.h"
#include "d112/computation/periods.h"
#include "payroll/month_rates.h"
#include "tables/calendar.h"
#include "tables/periods.h"

namespace brv::d112 {
namespace {

Number topUpOf(const Number& income, const Number& days, bool excepted, const MinimumWage& minimum)
{
    return employerBase(income, days, excepted, minimum) - income;
}

Number topUpOfPay(const Number& pay, const Number& days, bool excepted, const MinimumWage& minimum)
{
    return when(pay != 0, topUpOf(pay, days, excepted, minimum));
}

} // namespace

Number MinimumWage::forDays(const Number& days) const
{
    return quotientOrZero(wage * days, workingDays);
}

MinimumWage minimumWageOf(const Reader& db, Month month)
{
    return {month, standardRates(periodOf<Difproc>(db, month), month).salminim,
            Calendar(db).zileLucru(month)};
}

bool exceptedFromEmployerMinimum(const Sal& contract, bool craftCooperative)
{
    return contract.admin1 || !isLabourContract(contract, craftCooperative);
}

Number employerBase(const Number& income, const Number& days, bool excepted, const MinimumWage& minimum)
{
    return excepted || minimum.month < since::employerMinimumBase ? income
                                                                  : max(income, minimum.forDays(days));
}

EmployerTopUps employerTopUps(const Insured& insured, const MinimumWage& minimum)
{
    EmployerTopUps topUps;
    if (const auto& a = insured.a) {
        topUps.normal += topUpOfPay(a->a_20, a->a_8, a->admin1, minimum);
        topUps.health += topUpOf(a->a_11, a->a_8, a->admin1, minimum);
    }
    if (const auto& b2 = insured.b2) {
        topUps.normal += topUpOfPay(b2->b2_5, b2->b2_2, b2->admin1, minimum);
        topUps.particular += topUpOfPay(b2->b2_6, b2->b2_3, b2->admin1, minimum);
        topUps.special += topUpOfPay(b2->b2_7, b2->b2_4, b2->admin1, minimum);
    }
    if (const auto& b4 = insured.b4)
        topUps.health += topUpOf(b4->b4_5, b4->b4_1, b4->admin1, minimum);
    return topUps;
}

} // namespace brv::d112
