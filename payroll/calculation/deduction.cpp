#include "payroll/calculation/deduction.h"

#include "tables/periods.h"

namespace brv::calculation {
namespace {

/// The deduction falls by a step for every 50 lei begun above `whole`, and ends above `last`.
struct Scale {
    Number whole, last;
    Number perDependant, perStep;
};

constexpr Dated<Scale> scales[] = {
    {contributionTransfer, {1950_lei, 3600_lei, 160_lei, 15_lei}, "OUG 79/2017"},
    {{2023, 1}, {3000_lei, 5000_lei, 150_lei, 15_lei}, "OG 16/2022"},
    {{2023, 10}, {3300_lei, 5300_lei, 165_lei, 16.5_lei}},
    {{2024, 7}, {3700_lei, 5700_lei, 185_lei, 18.5_lei}},
};
constexpr Month supplementsBegin = {2023, 1};
constexpr Month followsMinimumWage = {2025, 1};

Number stepsAbove(const Number& bound, const Number& income)
{
    return roundUp(max(income - bound, 0) / 50_lei);
}

/// `coef` is the deduction of 2018, 510 lei and 160 for each dependant, over its first term. The law
/// counts the fourth dependant twice.
Number dependantShares(const Number& coef)
{
    const Number dependants = round((coef - 1) * 510 / 160);
    return dependants == 4 ? 5 : dependants;
}

/// Until 2017 the deduction faded evenly between the limits of the period's bracket.
Number fadingDeduction(const PayCase& c, const Number& income)
{
    const Impded2& limits = c.period.brackets.front();
    if (income > limits.sup)
        return 0;
    const Number faded = quotientOrZero(max(income - limits.inf, 0), limits.sup - limits.inf);
    return roundUp(c.period.deducere * c.row.coef * (1 - faded), c.month < denomination ? -5 : -1);
}

/// Nothing above the last step.
std::optional<Number> steppedDeduction(const PayCase& c, const Number& income)
{
    const Number shares = dependantShares(c.row.coef);
    if (c.month >= followsMinimumWage) {
        const Number minimum = c.rates.salminim;
        if (income > minimum + 2000_lei)
            return std::nullopt;
        return minimum * (20_pct + 5_pct * shares - 0.5_pct * stepsAbove(minimum, income));
    }
    const Scale& scale = inForce(scales, c.month);
    if (income > scale.last)
        return std::nullopt;
    return c.period.deducere + scale.perDependant * shares -
           round(scale.perStep * stepsAbove(scale.whole, income));
}

} // namespace

Number personalDeduction(const PayCase& c, const Number& income)
{
    if (c.month < scales[0].from)
        return fadingDeduction(c, income);
    if (c.row.coef < 1)
        return 0;

    const std::optional<Number> basic = steppedDeduction(c, income);
    if (c.month < supplementsBegin)
        return basic.value_or(0);
    // The supplement for schoolchildren is due at any income, that of the young only with the basic one.
    return basic ? round(*basic + c.row.dedsup_100 + c.row.dedsup_15) : Number(c.row.dedsup_100);
}

} // namespace brv::calculation
