#include "reports/employer_contributions.h"

#include "d112/computation/employer_base.h"
#include "d112/computation/month_data.h"
#include "d112/computation/periods.h"
#include "declarations/labour/archived_month.h"
#include "frame/accident_rate.h"
#include "tables/firma.h"
#include "tables/months.h"
#include "tables/periods.h"

#include <algorithm>
#include <map>
#include <set>

namespace brv {
namespace {

using Share = EmployerContributions::Share;

/// Before it the work-book commission was the same for all companies.
constexpr int ownCommissionSince = 2005;

struct Bases {
    /// By work group.
    std::map<std::string, Number> pension, sickPay;
    Number accidents, unemployment, health, guarantee;
    /// What the employer's minimum adds to his own health base; the sick-leave fund is owed on the plain one.
    Number healthTopUp;
};

void addStoredBases(Bases& bases, const Arhiva1& row)
{
    bases.pension[row.gr] += row.bbc;
    bases.sickPay["3"] += row.fondcascm;
    bases.accidents += row.bbc + row.fondcascm;
    bases.unemployment += row.abso;
    bases.health += row.absa;
    bases.guarantee += wageFundBase(row);
}

void addBasesFromPay(Bases& bases, const Arhiva1& row)
{
    const Number fromTheEmployer = row.salbrut - labour::stateBenefits(row);
    const Number wages = fromTheEmployer - row.salnetoel;
    if (row.cm != "PS" || !row.vensupl) {
        bases.pension[row.gr] += max(wages - row.sumacm10, 0);
        bases.accidents += max(wages - row.sumacm10 + row.fondcascm, 0);
    }
    bases.sickPay[row.gr] += row.fondcascm;
    if (labour::paysUnemployment(row))
        bases.unemployment += labour::wageFund(row);
    bases.health += max(fromTheEmployer, 0);
    if (row.cm != "PS")
        bases.guarantee += labour::wageFund(row);
}

/// The persons whose last declared contract of the month is among the rows: the declaration takes a
/// person's working conditions and exception from that contract, and his top-up goes with it.
std::set<Number> personsEndingIn(const Reader& db, Month month, std::span<const Arhiva1> rows)
{
    std::map<std::string, int> lastContract;
    db.forEach<Arhiva1>(inMonth(month).only("cnp, coda, cm, tipcps"), [&](const Arhiva1& row) {
        if (!row.cnp.empty() && (row.cm != "PS" || d112::isDeclared(row.tipcps, month)))
            lastContract[row.cnp] = std::max(lastContract[row.cnp], row.coda);
    });
    std::set<Number> persons;
    for (const Arhiva1& row : rows)
        if (const auto last = lastContract.find(row.cnp);
            last != lastContract.end() && last->second == row.coda)
            persons.insert(Number::leading(row.cnp));
    return persons;
}

/// The employer's minimum base is owed on what the D112 declares of a person, all his contracts
/// together: his top-up is taken from his declared sections by the declaration's own rule.
void addMinimumTopUps(Bases& bases, const Reader& db, Month month, std::span<const Arhiva1> rows)
{
    if (month < d112::since::employerMinimumBase)
        return;
    const std::set<Number> persons = personsEndingIn(db, month, rows);
    if (persons.empty())
        return;
    const d112::MinimumWage minimum = d112::minimumWageOf(db, month);
    for (const d112::Insured& insured : d112::loadDeclaration(db, month).insured) {
        if (!persons.contains(insured.asigurat.cnpasig))
            continue;
        const d112::EmployerTopUps topUps = d112::employerTopUps(insured, minimum);
        bases.pension["3"] += topUps.normal;
        bases.pension["2"] += topUps.particular;
        bases.pension["1"] += topUps.special;
        bases.healthTopUp += topUps.health;
    }
}

Share share(const Number& base, const Number& percent)
{
    return {base, round(base * percent / 100)};
}

} // namespace

EmployerContributions employerContributions(const Reader& db, Month month, std::span<const Arhiva1> rows)
{
    const auto rates = periodOf<Difproc>(db, month);
    const Firma firma = db.first<Firma>().value_or(Firma());
    Bases bases;
    for (const Arhiva1& row : rows)
        (month < firstD112 ? addBasesFromPay : addStoredBases)(bases, row);
    addMinimumTopUps(bases, db, month, rows);

    EmployerContributions owed;
    for (const auto& [group, base] : bases.pension) {
        owed.pension.base += base;
        owed.pension.amount += round(base * proc_cas(rates, group, true));
    }
    for (const auto& [group, base] : bases.sickPay) {
        owed.pensionOnSickPay.base += base;
        owed.pensionOnSickPay.amount += base * proc_cas(rates, group, true);
    }
    owed.pensionOnSickPay.amount = round(owed.pensionOnSickPay.amount);
    owed.unemployment = share(bases.unemployment, rates.somajfirma);
    owed.health = share(bases.health + bases.healthTopUp, rates.sanfirma);
    owed.sickLeaveFund = share(bases.health, rates.prcci);

    if (month >= contributionTransfer) {
        owed.workInsurance = share(bases.guarantee, workInsurancePercent(month));
        return owed;
    }
    owed.accidents = share(bases.accidents, procCaen(db, month.year, firma.caen, firma.caennou, month.month));
    owed.guaranteeFund = share(bases.guarantee, guaranteeFundPercent(month));
    if (month < firstD112)
        owed.workBooks =
            share(bases.guarantee, month.year < ownCommissionSince ? rates.carti : firma.pr_comis);
    return owed;
}

} // namespace brv
