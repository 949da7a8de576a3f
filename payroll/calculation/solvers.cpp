#include "payroll/calculation/solvers.h"

namespace brv::calculation {
namespace {

constexpr int mostSteps = 11;

struct Point {
    Number amount, net;
};

/// The change of the amount that would reach the target if the net were a straight line.
Number secantStep(const Point& previous, const Point& current, const Number& target)
{
    return (target - current.net) * (previous.amount - current.amount) / (previous.net - current.net);
}

Solution attempt(const PayCase& c, Trial trial, const Number& amount, const Number& target)
{
    trial.amount = amount;
    Solution solution{amount, calculs(c, trial)};
    solution.miss = solution.lsv.net(c.row) - target;
    return solution;
}

Number startGuess(const PayCase& c)
{
    const Sal& row = c.row;
    const Number afterContributions = 1 - (c.rates.sanom + c.rates.somajom + c.rates.cas31) / 100;
    const Number afterTax = 1 - c.period.brackets.front().proc / 100;
    return round(
        quotientOrZero(row.dspn + row.espnp + row.isddn + row.mspssn, afterContributions * afterTax));
}

Solution grossUp(const PayCase& c, Point previous, const Number& target)
{
    Number amount = startGuess(c);
    int creep = 0;
    for (int step = 1;; ++step) {
        Solution solution = attempt(c, {Unknown::GrossBonus}, amount, target);
        if (!solution.miss || step == mostSteps)
            return solution;

        const Point current{amount, target + solution.miss};
        if (current.net != previous.net) {
            amount += round(secantStep(previous, current, target));
        } else {
            // On a flat stretch go on leu by leu; having to turn back means that the target was skipped.
            const int direction = solution.miss < 0 ? 1 : -1;
            if (creep == -direction)
                return solution;
            creep = direction;
            amount += direction;
        }
        previous = current;
    }
}

/// In proportion to the nets, each share taken from what the earlier ones left, so that they add up.
GrossBonuses shareOut(Number gross, const Sal& row, const Number& espnpShare)
{
    Number nets = row.dspn + espnpShare + row.isddn + row.mspssn;
    const auto take = [&](const Number& net) {
        const Number share = round(quotientOrZero(net * gross, nets));
        gross -= share;
        nets -= net;
        return share;
    };
    GrossBonuses bonuses;
    bonuses.isddb = take(row.isddn);
    bonuses.mspssb = take(row.mspssn);
    bonuses.espbp = take(espnpShare);
    bonuses.dspb = gross;
    return bonuses;
}

} // namespace

Unknown unknownOf(const PayCase& c)
{
    if (c.company.pontaj == 5 && c.company.cp && c.isPieceWorker())
        return Unknown::RealizedPay;
    return c.company.inv & 1 ? Unknown::ExtraGross : Unknown::BaseWage;
}

const Field& fieldOf(Unknown unknown)
{
    switch (unknown) {
    case Unknown::RealizedPay: return Sal::table().field("stoel");
    case Unknown::ExtraGross: return Sal::table().field("difsal");
    default: return Sal::table().field("retrib");
    }
}

Solution calc_i(const PayCase& c, const Number& wantedNet)
{
    const Trial trial{unknownOf(c), 0, c.company.inv > 1, c.company.invco};
    const Solution atZero = attempt(c, trial, 0, wantedNet);
    // What comes without it already pays more than the wanted net: no amount below 0 is pay.
    if (atZero.miss >= 0)
        return atZero;

    Point previous{0, wantedNet + atZero.miss};
    Number amount = round(fieldOf(trial.unknown).get(&c.row).number());
    const Solution asStored = attempt(c, trial, amount, wantedNet);
    Solution solution = asStored;
    for (int step = 1; solution.miss; ++step) {
        // The result is stored as the next start: unless it is closer, every run would move the wage.
        if (step == mostSteps)
            return abs(solution.miss) < abs(asStored.miss) ? solution : asStored;

        Point current{amount, wantedNet + solution.miss};
        if (current.net == previous.net) {
            // A flat stretch has no slope: step by the miss, and tilt the point for the next secant.
            amount -= solution.miss;
            if (current.net)
                current.net = abs(current.net - 1);
        } else {
            // Where a step of the deduction makes the net fall, it still rises in the large.
            const bool falls = (current.amount - previous.amount) * (current.net - previous.net) < 0;
            amount += round(secantStep(previous, current, wantedNet) * (falls ? -1 : 1));
        }
        previous = current;
        solution = attempt(c, trial, amount, wantedNet);
    }
    return solution;
}

bool hasNetBonuses(const PayCase& c)
{
    const Sal& row = c.row;
    return row.dspn + row.isddn + row.mspssn + onlyIf(!c.company.suportpn || c.paysTax(), row.espnp) != 0;
}

Solution calcPrimaBruta(const PayCase& c)
{
    const Sal& row = c.row;
    const Lsv plain = calculs(c, {Unknown::GrossBonus});
    const Number net = plain.net(row);

    // Where the employer bears the tax on `espnp`, which is paid apart, only that tax is grossed up.
    Number espnpShare = onlyIf(!c.company.suportpn, row.espnp);
    if (c.company.suportpn && c.paysTax())
        espnpShare = calculs(c, {.unknown = Unknown::GrossBonus, .withoutTaxOnBonus = true}).net(row) - net;

    const Number wanted = row.dspn + row.isddn + row.mspssn + espnpShare;
    Solution solution = wanted ? grossUp(c, {0, net}, net + wanted) : Solution{0, plain};
    solution.lsv.bonuses = shareOut(solution.amount, row, espnpShare);
    return solution;
}

} // namespace brv::calculation
