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
    if (month >= healthExemptionEnded) {
        a.a_12 = full - when(split, a.a_12d);
        return {owed, 0};
    }
    // OG 16/2022: from 2022-08 a part-time employee owes health on no less than the minimum wage, and
    // the employer pays the difference under a code of its own. The form declares that top-up apart
    // (A_12D, with A_12P on the minimum base), so that A_12 stays 10 % of A_11. Without the exemption
    // the employee would have owed 10 % of his base; the rest of the full contribution is the top-up,
    // from which the exemption frees the employer as it frees the employee.
    const Number topUp = when(month >= minimumBasesRestored && a.a_11p > 0, max(full - healthOn(a.a_11), 0));
    a.a_12 = full - topUp;
    if (topUp > 0) {
        a.a_12d = topUp;
        a.a_12p = full;
    }
    if (split)
        insured.a1->a_12f = a.a_12 - insured.a1->a_12i;
    return {owed, a.a_12, topUp};
}

HealthContribution inSectionB(Insured& insured, const Person& person, Month month)
{
    AsiguratB4& b4 = *insured.b4;
    if (month >= healthExemptionEnded) {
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
            return row.fdsanimp + row.subv2017 + when(month < minimumBasesRestored, row.par_cass);
        });
    // As in section A, from 2022-08 the employer's top-up to the minimum wage (OG 16/2022) is declared
    // apart, in B4_6D, and exempt as the employee's contribution is: what the exempted contracts would
    // have owed without the exemption beyond 10 % of their own base.
    const Number exemptBase = sumIf(
        person.contracts, [](const Contract& row) { return row.isEmployment() && isExempted(row); },
        [](const Contract& row) { return row.absa; });
    const Number topUp =
        when(month >= minimumBasesRestored && b4.b4_5p > 0, max(full - healthOn(exemptBase), 0));
    b4.b4_6 = full - topUp + ordinary;
    b4.b4_6d += topUp;
    if (insured.b41)
        insured.b41->b4_6f = b4.b4_6 - insured.b41->b4_6i;
    return {owed, full - topUp, topUp};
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
