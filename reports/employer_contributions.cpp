#include "reports/employer_contributions.h"

#include "d112/computation/arithmetic.h"
#include "d112/computation/employer_base.h"
#include "d112/computation/employer_levies.h"
#include "d112/computation/employer_sections.h"
#include "d112/computation/month_data.h"
#include "d112/computation/periods.h"
#include "d112/computation/work_insurance.h"
#include "declarations/labour/archived_month.h"
#include "frame/accident_rate.h"
#include "frame/company_of_month.h"
#include "tables/calendar.h"
#include "tables/firma.h"
#include "tables/months.h"
#include "tables/periods.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace brv {
namespace {

using Share = EmployerContributions::Share;

/// Before it the work-book commission was the same for all companies.
constexpr int ownCommissionSince = 2005;

struct Bases {
    d112::WorkGroups pension, sickPay;
    Number accidents, unemployment, health, guarantee;
    /// The guarantee fund's base again, on each side of a sector's exemption.
    d112::WorkInsuranceBases workInsurance;
    /// The sick pay that the employer bears, which his health contribution takes in beside the health base.
    Number sickPayOfEmployer;
    /// What the contribution for leave and indemnities is owed on, of how many insured, and the work
    /// accidents' indemnities paid from their fund, which owe it apart.
    Number leaveFund, accidentsFund;
    int insuredForLeave = 0;
    /// What the employer's minimum adds to his own health base; the sick-leave fund is owed on the plain one.
    Number healthTopUp;
};

/// The month's D112, by person: the rows take from it whom it insures for what, so that each base
/// holds the pay of those whom the declaration charges.
class Declared {
public:
    Declared(const Reader& db, Month month) : declaration(loaded(db, month))
    {
        for (const d112::Insured& insured : declaration.insured)
            byCode[insured.asigurat.cnpasig] = &insured;
    }

    const d112::Insured* of(const Arhiva1& row) const
    {
        const auto found = byCode.find(Number::leading(row.cnp));
        return row.cnp.empty() || found == byCode.end() ? nullptr : found->second;
    }

    const d112::Declaration declaration;

private:
    /// The form of 2017-10 has no uncapped base in section A, so the stored rows hold 0 where the
    /// declaration raised it to the minimum wage; until 2018 the employer's pension is owed on that
    /// raised base, so it is given back from the person's declared pay, as the declaration summed it.
    static d112::Declaration loaded(const Reader& db, Month month)
    {
        d112::Declaration declaration = d112::loadDeclaration(db, month);
        if (!MonthRange{autumn2017Form, contributionTransfer - 1}.contains(month))
            return declaration;
        std::map<Number, Number> pay;
        db.forEach<Arhiva1>(inMonth(month).only("cnp, cm, tipcps, bbc"), [&](const Arhiva1& row) {
            if (!row.cnp.empty() && d112::isDeclared(row, month))
                pay[Number::leading(row.cnp)] += row.bbc;
        });
        for (d112::Insured& insured : declaration.insured)
            if (insured.a)
                insured.a->a_20 = pay[insured.asigurat.cnpasig];
        return declaration;
    }

    std::map<Number, const d112::Insured*> byCode;
};

/// The cap of a sector's exemption bounds a person's exempt wages over all his contracts of the
/// month, whichever of them a list shows: each row's work-insurance base is split as the declaration
/// splits it, from the row's own figures.
class ExemptionCap {
public:
    ExemptionCap(const Reader& db, Month month, const Firma& firma)
        : month(month), splits(d112::splitsExemption(firma, month))
    {
        if (!splits)
            return;
        calendar.emplace(db);
        db.forEach<Arhiva1>(inMonth(month).only("cnp, coda, scut_2019, abc"), [&](const Arhiva1& row) {
            if (!row.cnp.empty())
                contracts[row.cnp].push_back(row);
        });
    }

    d112::WorkInsuranceBases basesOf(const Arhiva1& row) const
    {
        const Number base = wageFundBase(row);
        if (!splits)
            return d112::workInsuranceBasesOf(row, base, 0, false);
        const auto person = contracts.find(row.cnp);
        const Number threshold = person == contracts.end()
                                     ? x_30000(row, month, *calendar)
                                     : thresholdLeft(row, month, *calendar, person->second);
        return d112::workInsuranceBasesOf(row, base, threshold, true);
    }

private:
    Month month;
    bool splits;
    std::optional<Calendar> calendar;
    std::map<std::string, std::vector<Arhiva1>> contracts;
};

/// The declaration's sections A and B hold a wage contract's pay; sections C hold the civil
/// conventions and the other incomes, on which the employer owes none of these.
void addStoredBases(Bases& bases, const Arhiva1& row, const Declared& declared, const ExemptionCap& cap,
                    std::set<Number>& counted)
{
    if (row.tipcps != d112::activity::dependent)
        return;
    const Month month = row.month();
    const d112::Insured* insured = declared.of(row);
    // The declaration leaves the indemnities out of the incomes of the working conditions.
    bases.pension.add(row.gr, row.bbc - row.scop12 - row.scop37 - row.scop39 - row.som33);
    bases.sickPay.add(row.gr, row.fondcascm);
    if (!insured || !insured->a || d112::bearsAccidentInsurance(insured->a->a_1, month))
        bases.accidents += row.bbc + row.cad2;
    if (!insured || d112::paysUnemployment(*insured))
        bases.unemployment += row.abso;
    bases.health += row.absa;
    bases.sickPayOfEmployer += row.sumacm10 + row.samfirma;
    bases.accidentsFund += row.samfond;
    bases.leaveFund += row.samfirma;
    if (insured ? d112::isInsuredForLeave(*insured) : row.cm != "PS") {
        bases.leaveFund += row.absa + d112::when(month < widerHealthBase, row.sumacm10);
        if (counted.insert(insured ? Number(insured->asigurat.cnpasig) : Number(-row.coda)).second)
            ++bases.insuredForLeave;
    }
    bases.guarantee += wageFundBase(row);
    const d112::WorkInsuranceBases workInsurance = cap.basesOf(row);
    bases.workInsurance.normal += workInsurance.normal;
    bases.workInsurance.exempt += workInsurance.exempt;
}

void addBasesFromPay(Bases& bases, const Arhiva1& row)
{
    // The declarations of the time owed the employer's contributions on wages; a civil convention
    // bore only what was withheld from it.
    if (labour::isCivilContract(row))
        return;
    const Number fromTheEmployer = row.salbrut - labour::stateBenefits(row);
    const Number wages = fromTheEmployer - row.salnetoel;
    if (row.cm != "PS" || !row.vensupl) {
        bases.pension.add(row.gr, max(wages - row.sumacm10, 0));
        bases.accidents += max(wages - row.sumacm10 + row.fondcascm, 0);
    }
    bases.sickPay.add(row.gr, row.fondcascm);
    if (labour::paysUnemployment(row))
        bases.unemployment += labour::wageFund(row);
    bases.health += max(fromTheEmployer, 0);
    bases.leaveFund += max(fromTheEmployer, 0);
    if (row.cm != "PS")
        bases.guarantee += labour::wageFund(row);
}

/// The persons whose last declared contract of the month is among the rows: the declaration takes a
/// person's working conditions and exception from that contract, and his top-up goes with it.
std::set<Number> personsEndingIn(const Reader& db, Month month, std::span<const Arhiva1> rows)
{
    std::map<std::string, int> lastContract;
    db.forEach<Arhiva1>(inMonth(month).only("cnp, coda, cm, tipcps"), [&](const Arhiva1& row) {
        if (!row.cnp.empty() && d112::isDeclared(row, month))
            lastContract[row.cnp] = std::max(lastContract[row.cnp], row.coda);
    });
    std::set<Number> persons;
    for (const Arhiva1& row : rows)
        if (const auto last = lastContract.find(row.cnp);
            last != lastContract.end() && last->second == row.coda)
            persons.insert(Number::leading(row.cnp));
    return persons;
}

/// What the declaration owes on a person as a whole, all his contracts together, goes with the list of
/// his last contract: the employer's minimum base, taken from his declared sections by the
/// declaration's own rule, and the work-accident insurance of his days of medical leave.
void addPersonsBases(Bases& bases, const Reader& db, Month month, std::span<const Arhiva1> rows,
                     const Declared& declared)
{
    const std::set<Number> persons = personsEndingIn(db, month, rows);
    if (persons.empty())
        return;
    const d112::MinimumWage minimum = d112::minimumWageOf(db, month);
    for (const d112::Insured& insured : declared.declaration.insured) {
        if (!persons.contains(insured.asigurat.cnpasig))
            continue;
        if (insured.b3)
            bases.accidents += d112::accidentBaseOnLeave(insured.b3->b3_6, minimum);
        if (month < d112::since::employerMinimumBase)
            continue;
        const d112::EmployerTopUps topUps = d112::employerTopUps(insured, minimum);
        bases.pension.normal += topUps.normal;
        bases.pension.particular += topUps.particular;
        bases.pension.special += topUps.special;
        bases.healthTopUp += topUps.health;
    }
}

Number sumOf(const d112::WorkGroups& groups)
{
    return groups.normal + groups.particular + groups.special;
}

/// Each contribution takes the D112's rule: one rounding of its rate over its base, and the leu that
/// the declaration owes on a positive base until 2017. The lists before it round alone.
Share share(const Number& base, const Number& percent, Month month)
{
    const bool declared = MonthRange{firstD112, contributionTransfer - 1}.contains(month);
    return {base, declared ? d112::levy(base, percent) : d112::percentOf(base, percent)};
}

/// The D112 rounds the contribution of all working conditions once, sick pay included, under the ceiling
/// of its month (C1_T3): the list shows the part of the sick pay rounded, and the rest beside it. Before
/// it each condition was rounded by itself.
void owePension(EmployerContributions& owed, const Bases& bases, const Difproc& rates, Month month,
                const d112::PensionCeiling& ceiling)
{
    owed.pensionOnSickPay = {sumOf(bases.sickPay), round(d112::employerPension(bases.sickPay, rates))};
    owed.pension.base = sumOf(bases.pension);
    if (month < firstD112) {
        for (Number d112::WorkGroups::*group :
             {&d112::WorkGroups::normal, &d112::WorkGroups::particular, &d112::WorkGroups::special}) {
            d112::WorkGroups alone;
            alone.*group = bases.pension.*group;
            owed.pension.amount += round(d112::employerPension(alone, rates));
        }
        return;
    }
    const d112::WorkGroups charged = {bases.pension.normal + bases.sickPay.normal,
                                      bases.pension.particular + bases.sickPay.particular,
                                      bases.pension.special + bases.sickPay.special};
    owed.pension.amount =
        round(ceiling.applied(d112::employerPension(charged, rates))) - owed.pensionOnSickPay.amount;
}

} // namespace

EmployerContributions employerContributions(const Office& office, Month month, std::span<const Arhiva1> rows)
{
    const Reader& db = office.db();
    const auto rates = periodOf<Difproc>(db, month);
    const Firma firma = companyOfMonth(office, month);
    Bases bases;
    d112::PensionCeiling ceiling;
    // The exemption is split and charged as the month declared it, by the sector it was in then, and
    // the accidents at the rate of the activity it declared.
    Firma declaring = firma;
    std::optional<Number> accidentPercent;
    if (month < firstD112) {
        for (const Arhiva1& row : rows)
            addBasesFromPay(bases, row);
    } else {
        const Declared declared(db, month);
        if (db.exists<Angajator>(d112::ofMonth(month))) {
            const Angajator& employer = declared.declaration.angajator;
            declaring.caenc = employer.caenc;
            declaring.bifa_agcon = employer.bifa_agcon;
            accidentPercent = d112::declaredAccidentPercent(db, month, employer);
        }
        const ExemptionCap cap(db, month, declaring);
        std::set<Number> counted;
        for (const Arhiva1& row : rows)
            addStoredBases(bases, row, declared, cap, counted);
        addPersonsBases(bases, db, month, rows, declared);
        ceiling = d112::pensionCeilingOf(declared.declaration, rates);
    }

    EmployerContributions owed;
    owePension(owed, bases, rates, month, ceiling);
    owed.unemployment = share(bases.unemployment, rates.somajfirma, month);
    owed.health = share(d112::employerHealthBase(bases.health + bases.healthTopUp, bases.sickPayOfEmployer),
                        rates.sanfirma, month);
    const Number leaveFund =
        month < firstD112 ? bases.leaveFund
                          : d112::leaveFundBase(bases.leaveFund, bases.insuredForLeave, rates.salminim);
    owed.sickLeaveFund = share(leaveFund, rates.prcci, month);
    owed.sickLeaveFund.amount += share(bases.accidentsFund, rates.prcci, month).amount;

    if (month >= contributionTransfer) {
        const d112::WorkInsuranceOwed work =
            d112::workInsuranceOwed(bases.workInsurance, month, declaring.bifa_agcon);
        owed.workInsurance = {work.base(), work.total()};
        return owed;
    }
    if (!accidentPercent)
        accidentPercent = procCaen(db, month.year, firma.caen, firma.caennou, month.month);
    owed.accidents = share(bases.accidents, *accidentPercent, month);
    owed.guaranteeFund = share(bases.guarantee, guaranteeFundPercent(month), month);
    if (month < firstD112)
        owed.workBooks =
            share(bases.guarantee, month.year < ownCommissionSince ? rates.carti : firma.pr_comis, month);
    return owed;
}

} // namespace brv
