#include "personnel/employee/monthly_inputs.h"

#include "tables/arhiva.h"
#include "tables/calendar.h"
#include "tables/months.h"

#include <algorithm>

namespace brv {
namespace {

// OUG 30/2020: the budget repays 75 % of the wage, taken at most at the average gross earnings.
constexpr Number repaidShare = 75_pct;
constexpr Dated<Number> averageEarnings[] = {
    {{2020, 1}, 5429_lei},
    {{2021, 4}, 5380_lei},
    {{2022, 1}, 6095_lei},
};

} // namespace

Number ticketsTotal(const Sal& contract, const Number& ticketValue)
{
    return round(contract.nrtic * ticketValue + contract.evatic, 2);
}

Number penaltyAmount(const Sal& contract)
{
    return round(contract.dppen * contract.retrib / 100);
}

Number taxableBreakdown(const Sal& contract)
{
    return contract.v_52 + contract.v_53 + contract.v_54 + contract.v_55 + contract.v_56;
}

Number ticketsBreakdown(const Sal& contract)
{
    return contract.v_72 + contract.v_73 + contract.v_74;
}

Number nonTaxableBreakdown(const Sal& contract)
{
    return contract.v_62 + contract.v_63 + contract.v_64 + contract.v_65 + contract.v_66 + contract.v_67 +
           contract.v_68 + contract.v_71 + contract.v_76 + contract.v_77 + contract.v_78 + contract.v_79 +
           contract.neimp_69;
}

std::optional<Number> lastMonthsTechnicalUnemployment(const Reader& db, int coda, Month working)
{
    const Month previous = working - 1;
    const auto archived = db.first<Arhiva1>(inMonth(previous).is("coda", coda));
    if (!archived || !archived->zgol)
        return std::nullopt;
    const Number wage = min(archived->retrib, inForce(averageEarnings, working));
    return round(quotientOrZero(wage, Calendar(db).zileLucru(previous)) * archived->zgol * repaidShare);
}

void expectInputsKept(const Reader& db, int company, Month month, const Sal& stored, const Sal& edited)
{
    const auto changed = [&](std::string_view name) {
        const Field& field = Sal::table().field(name);
        return field.get(&stored) != field.get(&edited);
    };
    if (std::ranges::any_of(monthlyInputs(), changed) || std::ranges::any_of(carriedPremiums(), changed) ||
        changed("avans"))
        expectOpen(db, company, month);
}

} // namespace brv
