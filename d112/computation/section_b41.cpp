#include "d112/computation/arithmetic.h"
#include "d112/computation/periods.h"
#include "d112/computation/section_b.h"
#include "payroll/month_rates.h"

#include <utility>

namespace brv::d112 {
namespace {

AsiguratB41 splitAtThreshold(const WageTotals& totals, Month month)
{
    const Number& threshold = totals.threshold;
    AsiguratB41 split;
    split.b4_5i = max(totals.absa - threshold, 0);
    split.b4_6i = healthOn(split.b4_5i);
    split.b4_7i = totals.abc - threshold;
    split.b4_8i = pensionOn(split.b4_7i);
    split.b4_14i = max(totals.abfg - threshold, 0);
    split.b4_5f = threshold;
    split.b4_6f = healthOn(threshold);
    split.b4_7f = threshold + min(totals.abfg, 0);
    split.b4_8f = percentOf(threshold, x21_25(totals.last, month));
    split.b4_14f = min(totals.abfg, threshold);
    return split;
}

/// The exemption covers the wage, not the indemnities that the state bears.
AsiguratB41 splitFromIndemnities(const WageTotals& totals)
{
    const Number indemnities = totals.indemnities();
    const auto onEach = [&](auto contribution) {
        return contribution(totals.scop12) + contribution(totals.scop37) + contribution(totals.scop39);
    };
    AsiguratB41 split;
    split.b4_5i = totals.som32 + indemnities;
    split.b4_6i = healthOn(totals.som32) + onEach(healthOn);
    split.b4_14i = indemnities;
    split.b4_5f = totals.absa - indemnities;
    split.b4_6f = totals.health() + totals.par_cass + healthOn(totals.som32) - onEach(healthOn);
    split.b4_7f = totals.abc - indemnities;
    split.b4_8f = totals.strei + totals.par_cas - onEach(pensionOn);
    split.b4_14f = totals.abfg - indemnities;
    return split;
}

/// Obligation 412 takes the pension contribution on these from section B.4.
void leaveOutIndemnities(AsiguratB41& split, const WageTotals& totals, Month month)
{
    const bool all = month >= since::indemnitiesApart;
    for (const Number& indemnity : {totals.scop12, when(all, totals.scop37), when(all, totals.scop39)}) {
        split.b4_7i -= indemnity;
        split.b4_8i -= pensionOn(indemnity);
    }
}

/// An exempted employee who also worked by the day.
AsiguratB41 splitByContract(const Contracts& contracts, const WageTotals& totals, Month month)
{
    Number exempt, other, exemptPercent;
    for (const Contract& row : contracts) {
        (row.scut_2019 ? exempt : other) += row.salbrut;
        if (row.scut_2019)
            exemptPercent = x21_25(row, month);
    }
    AsiguratB41 split;
    split.b4_5i = totals.som32;
    split.b4_6i = totals.par_cass + healthOn(totals.som32);
    split.b4_7i = other;
    split.b4_8i = pensionOn(other) + totals.par_cas;
    leaveOutIndemnities(split, totals, month);
    split.b4_5f = split.b4_7f = split.b4_14f = exempt;
    split.b4_6f = healthOn(exempt);
    split.b4_8f = percentOf(exempt, exemptPercent);
    return split;
}

/// All the wages on one side: the exempt one for an exempted employee.
AsiguratB41 undivided(const AsiguratB2& b2, const WageTotals& totals, const MonthData& data)
{
    const Month month = data.month;
    const bool exempt = totals.last.scut_2019;
    const bool withTopUps = month < since::topUpsApart;
    AsiguratB41 split;
    split.b4_5i = totals.som32;
    split.b4_6i = healthOn(totals.som32);
    (exempt ? split.b4_5f : split.b4_5i) += totals.absa;
    (exempt ? split.b4_6f : split.b4_6i) =
        totals.health() + when(withTopUps, totals.par_cass) + healthOn(totals.som32);
    (exempt ? split.b4_7f : split.b4_7i) = totals.abc;
    (exempt ? split.b4_8f : split.b4_8i) = totals.strei + when(withTopUps, totals.par_cas);
    (exempt && withTopUps ? split.b4_14f : split.b4_14i) = totals.abfg;
    if (!exempt)
        leaveOutIndemnities(split, totals, month);

    if (!withTopUps && totals.par_cas > 0 && month < since::healthExemptionEnded) {
        const Number minimum = round(quotientOrZero(data.rates.salminim * b2.b2_2, totals.last.imp_ca));
        (exempt ? split.b4_5fp : split.b4_5ip) = minimum;
        (exempt ? split.b4_7fp : split.b4_7ip) = minimum;
        (exempt ? split.b4_6fp : split.b4_6ip) = totals.fdsanimp + totals.par_cass;
        (exempt ? split.b4_8fp : split.b4_8ip) = totals.strei + totals.par_cas;
    }
    return split;
}

} // namespace

AsiguratB41 exemptSplit(const AsiguratB2& b2, const Contracts& contracts, const WageTotals& totals,
                        const MonthData& data)
{
    const Contract& last = totals.last;
    AsiguratB41 split;
    if (last.scut_2019 && last.salbrut >= totals.threshold)
        split = splitAtThreshold(totals, data.month);
    else if (last.scut_2019 && totals.indemnities() > 0)
        split = splitFromIndemnities(totals);
    else if (!last.scut_2019 && last.isDayLabour() && std::ranges::any_of(contracts, &Contract::scut_2019))
        split = splitByContract(contracts, totals, data.month);
    else
        split = undivided(b2, totals, data);

    split.salbrut_b = last.retrib;
    if (last.bifa_pilon2 == 1) {
        split.b4_7i += std::exchange(split.b4_7f, 0);
        split.b4_8i += std::exchange(split.b4_8f, 0);
    }
    if (data.month >= since::healthExemptionEnded)
        split.b4_5i = split.b4_6i = split.b4_5f = split.b4_6f = 0;
    return split;
}

} // namespace brv::d112
