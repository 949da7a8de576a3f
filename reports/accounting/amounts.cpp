#include "reports/accounting/amounts.h"

#include "d112/computation/arithmetic.h"
#include "d112/computation/month_data.h"
#include "d112/computation/periods.h"
#include "d112/declaration.h"
#include "declarations/labour/archived_month.h"
#include "payroll/calculation/certificates.h"
#include "reports/accounting/books.h"
#include "tables/arhiva.h"
#include "tables/d112_inputs.h"
#include "tables/labour_history.h"
#include "tables/months.h"

#include <algorithm>

namespace brv::accounting {
namespace {

constexpr MonthRange workBookCommission = {{2005, 1}, {2010, 12}};
/// Withheld from author rights, the health contribution is owed under a code of its own, yet it leaves
/// the same pay and reaches the same budget as the employees' 432.
constexpr int authorsHealth = 461;

struct PaidMonth {
    const Reader& db;
    int company;
    Month month;
    std::vector<Arhiva1> archive = db.select<Arhiva1>(inMonth(month));

    template <typename Amount>
    Number sum(Amount amount) const
    {
        return d112::sum(archive, amount);
    }
};

void addIfPositive(Amounts& amounts, Line line, const Number& amount)
{
    if (amount > 0)
        amounts.occasional.emplace_back(line, line == DeathAid ? -amount : amount);
}

/// What the budgets give back, and the advances: the same four lines in every period.
void addRecoveries(Amounts& amounts, const PaidMonth& paid, const Number& subsidies,
                   const Number& indemnities, const Number& deathAid)
{
    addIfPositive(amounts, Subsidies, subsidies);
    addIfPositive(amounts, FundIndemnities, indemnities);
    addIfPositive(amounts, DeathAid, deathAid);
    addIfPositive(amounts, Advances, paid.sum(&Arhiva1::avans));
}

Number commissionOf(const PaidMonth& paid)
{
    const Number wages =
        paid.sum([](const Arhiva1& row) { return row.cm == "PS" ? 0 : labour::wageFund(row); });
    return round(wages * paid.db.first<Firma>().value_or(Firma()).pr_comis / 100);
}

Amounts fromOldDeclarations(const PaidMonth& paid)
{
    const Decldmt declared = declaredTotalsOf(paid.db, paid.company, paid.month);
    const Datesup leave = leaveDetailsOf(paid.db, paid.company, paid.month);
    const Number fromAccidentFund =
        leave.sumatt + leave.sumait + leave.sumart + leave.sumacc + leave.cass145a;
    Amounts amounts{{
        {GrossPay, paid.sum(&Arhiva1::sgpn) + declared.fond_sanga},
        {EmployerPension, leave.casancm + declared.penstot},
        {EmployerUnemployment, declared.somaj5},
        {EmployerHealth, declared.contr_anga},
        {AccidentInsurance, declared.total - fromAccidentFund},
        {GuaranteeFund, declared.fondgar},
        {EmployeePension, declared.pensie},
        {EmployeeHealth, declared.contr_asig},
        {EmployeeUnemployment, declared.somaj1},
        {IncomeTax, paid.sum(&Arhiva1::impozit)},
        {LeaveContribution, declared.rest_angaj},
    }};
    if (workBookCommission.contains(paid.month))
        amounts.standing[WorkBookCommission] = commissionOf(paid);

    const Sumesom granted = subsidiesOf(paid.db, paid.company, paid.month);
    Number subsidies;
    for (const SubsidyScheme& scheme : subsidySchemes)
        subsidies += granted.*scheme.recouped + granted.*scheme.refundable;
    addRecoveries(amounts, paid, subsidies, declared.rest_asig, leave.sumad);
    return amounts;
}

/// Civil conventions from 2017-10 and author rights in 2018-01 to 2018-03 have no place in the D112;
/// the tax withheld from them is owed all the same, on form 100, and leaves the same pay.
Number taxOutsideD112(const PaidMonth& paid)
{
    return paid.sum([&](const Arhiva1& row) {
        const bool counted =
            d112::among(row.tipcps, {d112::activity::civilConvention, d112::activity::authorFinalTax,
                                     d112::activity::authorAdvanceTax});
        return row.cm == "PS" && counted && !d112::isDeclared(row.tipcps, paid.month) ? Number(row.impozit)
                                                                                      : Number();
    });
}

/// The month's D112, read by obligation code.
struct Declared : d112::Declaration {
    explicit Declared(const PaidMonth& paid) : Declaration(d112::loadEmployerSections(paid.db, paid.month)) {}

    Number due(std::initializer_list<int> codes) const { return total(codes, &AngajatorA::a_datorat); }
    Number net(std::initializer_list<int> codes) const
    {
        return due(codes) - total(codes, &AngajatorA::a_scutit);
    }

    Number total(std::initializer_list<int> codes, Fixed<0> AngajatorA::*field) const
    {
        return d112::sum(a, [&](const AngajatorA& row) {
            return std::ranges::count(codes, row.a_codoblig) ? Number(row.*field) : 0;
        });
    }
};

/// The lines that the D112 gives alike before and after 2018. The gross pay still lacks the service
/// contracts.
Amounts commonToD112(const PaidMonth& paid, const Declared& declared)
{
    const Number outsideFund =
        d112::sum(paid.db.select<AsiguratB11>(d112::ofMonth(paid.month)), &AsiguratB11::b11_3);
    Amounts amounts{{
        {GrossPay, declared.b.b_brutsalarii + outsideFund},
        {EmployerUnemployment, declared.due({421})},
        {AccidentInsurance, declared.due({416, 438, 448})},
        {GuaranteeFund, declared.c7.c7_ct},
        {EmployeeUnemployment, declared.due({422})},
        {LeaveContribution, declared.c2.c2_9},
    }};
    const Number subsidies =
        d112::sum(declared.c5, [](const AngajatorC5& row) { return row.c5_recuperat + row.c5_restituit; });
    addRecoveries(amounts, paid, subsidies, declared.c2.c2_10,
                  declared.c3.value_or(AngajatorC3()).c3_aj_suma);
    return amounts;
}

Amounts fromEarlyD112(const PaidMonth& paid)
{
    const Declared declared(paid);
    Amounts amounts = commonToD112(paid, declared);
    amounts.standing[GrossPay] += paid.sum(
        [](const Arhiva1& row) { return row.cm == "PS" && row.tipcps > 0 ? Number(row.salbrut) : 0; });
    amounts.standing.insert({
        {EmployerPension, declared.c1.c1_t3},
        {EmployerHealth, declared.due({431})},
        {EmployeePension, declared.due({412, 419})},
        {EmployeeHealth, declared.due({432, authorsHealth})},
        {IncomeTax, declared.due({602, 611, 616}) + taxOutsideD112(paid)},
    });
    return amounts;
}

/// The technical-unemployment indemnity, which the state bears, and what was withheld from it.
struct FurloughPay {
    explicit FurloughPay(const PaidMonth& paid)
    {
        for (const Arhiva1& row : paid.archive) {
            const Number cas = round(row.som32 * 25_pct), cass = round(row.som32 * 10_pct);
            gross += row.som32;
            pension += cas;
            health += cass;
            tax += round((row.som32 - cas - cass) * 10_pct);
        }
    }

    Number gross, pension, health, tax;
};

/// The declared wage fund holds the employer's share of the indemnities, and from 2024 instead all
/// those that bear the health contribution.
Number sickPayInFund(const PaidMonth& paid)
{
    if (paid.month < widerHealthBase)
        return paid.sum(&Arhiva1::sumacm10);
    std::map<int, std::vector<Concmed>> certificates;
    paid.db.forEach<Concmed>(Query().only(calculation::classifiedFields),
                             [&](const Concmed& row) { certificates[row.coda].push_back(row); });
    return paid.sum([&](const Arhiva1& row) {
        const Number freed = calculation::classify(certificates[row.coda], paid.month).outsideHealthBase;
        return row.sumacm10 + row.sumacmcas + row.banimat - freed;
    });
}

/// What takes the declared wage fund to the pay that is the company's own cost.
Number payBesideFund(const PaidMonth& paid)
{
    const Number services = paid.sum([](const Arhiva1& row) {
        return row.cm == "PS" && (row.tipcps > 0 || row.imp_co == dayLabourerHouse) ? Number(row.salbrut) : 0;
    });
    // The untaxed part of the minimum wage is not in the declared wage fund.
    const Number untaxed = paid.month >= untaxedWagePart ? paid.sum(&Arhiva1::cad2) : 0;
    return services + untaxed - paid.sum(&Arhiva1::som32) - paid.sum(&Arhiva1::sumatic) -
           sickPayInFund(paid) + paid.sum(&Arhiva1::sumacm10);
}

Amounts fromD112(const PaidMonth& paid)
{
    const Declared declared(paid);
    const FurloughPay furlough(paid);
    const Number pensionTopUp = paid.sum(&Arhiva1::par_cas);

    Amounts amounts = commonToD112(paid, declared);
    amounts.standing[GrossPay] += payBesideFund(paid);
    amounts.standing.insert({
        {EmployerPension, declared.due({481, 482})},
        {EmployerHealth, paid.sum(&Arhiva1::par_cass)},
        {EmployeePension, declared.net({412, 419, 483, 458, 486}) - pensionTopUp - furlough.pension},
        {EmployeeHealth, declared.net({432, authorsHealth}) - furlough.health},
        {IncomeTax, declared.net({602, 611, 616}) + taxOutsideD112(paid) - furlough.tax},
        {WorkInsurance, declared.net({480, 484})},
        {PensionTopUp, pensionTopUp},
    });
    addIfPositive(amounts, Garnishments, paid.sum(&Arhiva1::popriri));
    if (furlough.gross > 0)
        amounts.occasional.insert(amounts.occasional.end(), {{Furlough, furlough.gross},
                                                             {FurloughPension, furlough.pension},
                                                             {FurloughHealth, furlough.health},
                                                             {FurloughTax, furlough.tax}});
    addIfPositive(amounts, Tickets, paid.sum(&Arhiva1::sumatic));
    addIfPositive(amounts, VoluntaryPension, paid.sum(&Arhiva1::v_67));
    return amounts;
}

constexpr Dated<Amounts (*)(const PaidMonth&)> formulas[] = {
    {{2000, 1}, fromOldDeclarations},
    {{2011, 1}, fromEarlyD112},
    {{firstYearOfNewBooks, 1}, fromD112},
};

} // namespace

Amounts amountsOf(const Reader& db, int company, Month month)
{
    return inForce(formulas, month)({db, company, month});
}

} // namespace brv::accounting
