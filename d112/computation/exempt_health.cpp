#include "d112/computation/arithmetic.h"
#include "d112/computation/insured_sections.h"
#include "d112/computation/periods.h"
#include "payroll/month_rates.h"

namespace brv::d112 {
namespace {

bool isExempted(const Contract& row)
{
    return row.withoutExemption.has_value();
}

Number withoutExemption(const Person& person, Fixed<0> X2019::*field)
{
    return sumIf(person.contracts, isExempted,
                 [&](const Contract& row) { return *row.withoutExemption.*field; });
}

HealthContribution inSectionA(Insured& insured, const Person& person, Month month)
{
    AsiguratA& a = *insured.a;
    const Number owed = a.a_12;
    const Number full = withoutExemption(person, &X2019::san);
    const bool split = a.scut_2019 && insured.a1;
    if (month >= since::healthExemptionEnded) {
        a.a_12 = full - when(split, a.a_12d);
        return {owed, 0};
    }
    a.a_12 = full;
    if (split)
        insured.a1->a_12f = full - insured.a1->a_12i;
    return {owed, full};
}

HealthContribution inSectionB(Insured& insured, const Person& person, Month month)
{
    AsiguratB4& b4 = *insured.b4;
    if (month >= since::healthExemptionEnded) {
        b4.b4_6 = sumIf(person.contracts, &Contract::isEmployment,
                        [](const Contract& row) { return row.fdsanimp + row.subv2017; });
        return {b4.b4_6, 0};
    }
    const Number owed = b4.b4_6;
    const Number full = withoutExemption(person, &X2019::san1);
    // The person's contracts that are not exempted owe their health contribution as it stands.
    const Number ordinary = sumIf(
        person.contracts, [](const Contract& row) { return row.isEmployment() && !isExempted(row); },
        [&](const Contract& row) {
            return row.fdsanimp + row.subv2017 + when(month < since::topUpsApart, row.par_cass);
        });
    b4.b4_6 = full + ordinary;
    if (insured.b41)
        insured.b41->b4_6f = b4.b4_6 - insured.b41->b4_6i;
    return {owed, full};
}

} // namespace

HealthContribution declareHealthInFull(Insured& insured, const Person& person, Month month)
{
    const bool exempted = month >= exemptSectorsStart && std::ranges::any_of(person.contracts, isExempted);
    if (insured.a)
        return exempted ? inSectionA(insured, person, month) : HealthContribution{insured.a->a_12, 0};
    if (insured.b4)
        return exempted ? inSectionB(insured, person, month) : HealthContribution{insured.b4->b4_6, 0};
    return {};
}

} // namespace brv::d112
