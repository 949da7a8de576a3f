#include "reports/employer_contributions.h"

#include "declarations/labour/archived_month.h"
#include "frame/accident_rate.h"
#include "tables/firma.h"
#include "tables/periods.h"

#include <map>

namespace brv {
namespace {

using Share = EmployerContributions::Share;

/// Before it the work-book commission was the same for all companies.
constexpr int ownCommissionSince = 2005;

struct Bases {
    /// By work group.
    std::map<std::string, Number> pension, sickPay;
    Number accidents, unemployment, health, guarantee;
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
    owed.health = share(bases.health, rates.sanfirma);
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
