#include "payroll/month_rates.h"

#include <algorithm>

namespace brv {
namespace {

constexpr Dated<TaxFreePart> taxFreeParts[] = {
    {{0, 1}, {}},
    {untaxedWagePart, {200_lei, 4000_lei}, "OUG 168/2022"},
    {{2024, 7}, {300_lei, 4000_lei}, "OUG 59/2024"},
    {{2025, 1}, {300_lei, 4300_lei}, "OUG 156/2024"},
    {{2026, 1}, {300_lei, 4300_lei, true}, "OUG 89/2025"},
    {{2026, 7}, {200_lei, 4600_lei, true}, "OUG 89/2025"},
    // No act for these months is known: the minimum bases go on leaving out the amount of December,
    // and an amount that the user types is neither proposed nor questioned.
    {{2027, 1}, {200_lei, 0_lei, false, false}},
};

constexpr Dated<Number> guaranteeFund[] = {
    {{0, 1}, 0},
    {{2007, 1}, 0.25_n, "Legea 200/2006"},
    {contributionTransfer, 0, "OUG 79/2017"},
};
constexpr Dated<Number> workInsurance[] = {{{0, 1}, 0}, {contributionTransfer, 2.25_n, "OUG 79/2017"}};

constexpr Dated<Number> exemptPensionPercent[] = {{{2019, 1}, 21.25_n}, {{2024, 1}, 20.25_n}};
constexpr Dated<Number> exemptHealthPercent[] = {{{2019, 1}, 0},
                                                 {healthExemptionEnded, 10, "Legea 296/2023"}};
constexpr Dated<Number> exemptionThreshold[] = {
    {{2019, 1}, 30000_lei, "OUG 114/2018"},
    {{2022, 8}, 10000_lei, "OG 16/2022"},
};
constexpr Month thresholdInProportion = {2024, 1};

constexpr Dated<StandardPercents> standardPercents[] = {
    {contributionTransfer, {25, 10, 8, 4}, "OUG 79/2017"}};

} // namespace

Difproc standardRates(Difproc period, Month month)
{
    if (month < exemptSectorsStart)
        return period;
    const StandardPercents& percents = standardPercentsOf(month);
    period.salminim = minimumWage(period, month);
    period.sanom = percents.health;
    period.cas11 = period.cas21 = period.cas31 = percents.pension;
    period.cas12 = percents.employerSpecial;
    period.cas22 = percents.employerParticular;
    return period;
}

Difproc contractRates(Difproc standard, const Sal& contract, Month month, Pass pass)
{
    if (month < exemptSectorsStart || pass != Pass::WithExemption || !contract.scut_2019)
        return standard;
    standard.sanom = inForce(exemptHealthPercent, month);
    standard.cas11 = standard.cas21 = standard.cas31 = x21_25(contract, month);
    standard.cas12 = standard.cas22 = 0;
    return standard;
}

Difproc ratesToStore(const Difproc& period, Month month)
{
    Difproc stored = standardRates(period, month);
    const Month firstUnknown = firstUnknownMinimumWage();
    const bool reachesUnknown =
        period.datamax.empty() || period.datamax > std::to_string(firstUnknown.yyyymm());
    if (month >= exemptSectorsStart && reachesUnknown)
        stored.salminim = minimumWage(period, firstUnknown);
    return stored;
}

const StandardPercents& standardPercentsOf(Month month)
{
    return inForce(standardPercents, month);
}

Number x21_25(const Sal& contract, Month month)
{
    return contract.bifa_pilon2 == 1 ? standardPercentsOf(month).pension
                                     : inForce(exemptPensionPercent, month);
}

TaxFreePart taxFreePart(Month month)
{
    return inForce(taxFreeParts, month);
}

Number x_200(Month month)
{
    return taxFreePart(month).amount;
}

Number guaranteeFundPercent(Month month)
{
    return inForce(guaranteeFund, month);
}

Number workInsurancePercent(Month month)
{
    return inForce(workInsurance, month);
}

Number wageFundBase(const Arhiva1& row)
{
    const Number fund = row.abfg;
    return idleDaysBorneByState.contains(row.month()) ? fund - min(row.somt2020, max(fund, 0)) : fund;
}

Number x_30000(const Sal& contract, Month month, const Calendar& calendar)
{
    const Number whole = inForce(exemptionThreshold, month);
    if (month < thresholdInProportion || !hiredOrLeftIn(contract, month))
        return whole;
    const Date first = std::max(month.first(), contract.data_ang);
    const Date last = contract.data_plec.empty() ? month.last() : std::min(month.last(), contract.data_plec);
    return round(quotientOrZero(whole * calendar.zileLucru(first, last), calendar.zileLucru(month)));
}

} // namespace brv
