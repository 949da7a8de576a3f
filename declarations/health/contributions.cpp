#include "declarations/health/contributions.h"

#include "declarations/labour/archived_month.h"
#include "payroll/calculation/contributions.h"

#include <algorithm>
#include <map>

namespace brv::health_house {
namespace {

constexpr Month childCareIsListed = {2008, 11};
constexpr MonthRange untaxedAreLeftOut = {{2007, 10}, {2007, 11}};

Number employerBase(const Arhiva1& row)
{
    return max(row.salbrut - labour::stateBenefits(row), 0);
}

Number insuredBase(const Arhiva1& row, const PayMonth& pay)
{
    if (pay.month >= calculation::untaxedPayOnMinimumWage && (row.maj & maj::notTaxPayer))
        return row.vensupl ? Number() : Number(pay.rates.salminim);
    const Number allowance = calculation::scadSan(row, pay.month, pay.rates.salminim);
    return max(row.salbrut - row.sumacmcas - row.sumacm10 - row.banimat - allowance, 0);
}

Number paidLeaveDays(const Arhiva1& row)
{
    return row.zcmfp + row.zcmcas;
}

bool isCounted(const Arhiva1& row)
{
    const bool leftOut = (row.maj & maj::notTaxPayer) && untaxedAreLeftOut.contains(row.month());
    return !leftOut && !labour::isCivilContract(row);
}

/// A day of leave pays on two minimum wages. Unrounded.
Number onMinimumWages(const Number& days, const PayMonth& pay)
{
    return days * 2 * pay.rates.salminim * pay.rates.sanom / 100 / pay.workingDays;
}

struct HouseSums {
    Number employerBase, insuredBase, withheld, leaveDays, benefits;

    void add(const Arhiva1& row, const PayMonth& pay)
    {
        employerBase += health_house::employerBase(row);
        insuredBase += health_house::insuredBase(row, pay);
        withheld += row.fdsanimp;
        leaveDays += paidLeaveDays(row);
        benefits += row.sumacmcas + row.banimat;
    }
};

Declsan declarationOf(int house, const HouseSums& sums, const Number& declaredBase, const PayMonth& pay)
{
    Declsan row{.judet = house};
    row.fonda = declaredBase;
    row.sdta = row.sdla = row.contra = labour::contributionOn(declaredBase, pay.rates.sanfirma);
    row.fonds = sums.insuredBase;
    row.contrs = row.contrs2 = sums.withheld;
    row.bass = sums.benefits;
    row.cfonda = round(sums.employerBase * pay.rates.prcci / 100);
    row.c150 = round(onMinimumWages(sums.leaveDays, pay));
    return row;
}

} // namespace

Number insuredAbsence(const Arhiva1& row)
{
    const Number days = paidLeaveDays(row) + row.zcm + row.zinv + row.znem + row.zilegpn;
    return row.month() >= childCareIsListed ? days + row.zmat : days;
}

bool isInsured(const Arhiva1& row)
{
    return (!row.zmat && row.month() < childCareIsListed) || row.fdsanimp > 0 ||
           (row.asig && row.zcfs + insuredAbsence(row) > 0);
}

CompanyTotals companyTotals(const PayMonth& pay)
{
    HouseSums insured;
    Number leaveDays, childCare;
    for (const Arhiva1& row : pay.rows) {
        if (row.asig || row.cm != "CM")
            insured.add(row, pay);
        if (row.cm == "CM") {
            leaveDays += paidLeaveDays(row);
            childCare += round(onMinimumWages(row.zmat * labour::childRaisingShare(pay.month), pay));
        }
    }
    return {insured.employerBase, insured.insuredBase, insured.withheld,
            round(onMinimumWages(leaveDays, pay) + childCare)};
}

std::vector<Declsan> houseDeclarations(const PayMonth& pay, const std::set<int>& known, int ownHouse,
                                       bool allAtOwnHouse)
{
    std::set<int> houses;
    std::map<int, HouseSums> sums;
    Number wholeBase;
    for (const Arhiva1& row : pay.rows) {
        if (isInsured(row) && known.contains(row.imp_co))
            houses.insert(row.imp_co);
        if (isCounted(row)) {
            sums[row.imp_co].add(row, pay);
            wholeBase += employerBase(row);
        }
    }

    std::vector<Declsan> declarations;
    for (const int house : houses) {
        Number base = sums[house].employerBase;
        if (allAtOwnHouse && houses.contains(ownHouse))
            base = house == ownHouse ? wholeBase : 0;
        declarations.push_back(declarationOf(house, sums[house], base, pay));
    }
    return declarations;
}

void carryOver(std::vector<Declsan>& houses, const std::vector<Declsan>& monthBefore)
{
    for (const Declsan& earlier : monthBefore) {
        if (earlier.sdta <= earlier.svta && earlier.contrs <= earlier.contrs3)
            continue;
        const auto found = std::ranges::find(houses, earlier.judet, &Declsan::judet);
        Declsan& house =
            found != houses.end() ? *found : houses.emplace_back(Declsan{.judet = earlier.judet});
        house.sdta += earlier.sdta - earlier.svta;
        house.contrs += earlier.contrs - earlier.contrs3;
    }
}

void markPaid(Declsan& house, Month month, const Switches& switches)
{
    const PaymentSchedule schedule{switches.trimsan, switches.plataurm};
    if (switches.farasold) {
        house.svta = house.sdta;
        house.svla = house.sdla;
    } else if (schedule.isPaymentMonth(month)) {
        house.svta = house.sdta - schedule.deferred(house.sdla);
        house.svla = house.sdla - schedule.deferred(house.sdla);
        house.contrs3 = house.contrs - schedule.deferred(house.contrs2);
        house.contrs4 = house.contrs2 - schedule.deferred(house.contrs2);
    }
}

Number leaveFundContribution(const PayMonth& pay)
{
    Number base;
    int persons = 0;
    for (const Arhiva1& row : pay.rows) {
        if (row.zmat && row.fdsanimp <= 0)
            continue;
        ++persons;
        if (!labour::isCivilContract(row))
            base += employerBase(row);
    }
    if (pay.month >= labour::leaveFundCapped)
        base = min(base, pay.rates.salminim * labour::leaveFundCapInMinimumWages * persons);
    return labour::contributionOn(base, pay.rates.prcci);
}

Number leaveDaysContribution(const PayMonth& pay)
{
    Number days;
    for (const Arhiva1& row : pay.rows)
        days += paidLeaveDays(row);
    return round(onMinimumWages(days, pay));
}

} // namespace brv::health_house
