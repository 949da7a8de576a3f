#include "reports/lists/obligations.h"

#include "reports/employer_contributions.h"
#include "reports/lists/list_rows.h"
#include "tables/d112/employer.h"
#include "tables/d112/workings.h"
#include "tables/health_sheet.h"
#include "tables/labour_history.h"
#include "tables/months.h"

namespace brv {
namespace {

constexpr int firstYearOfSickLeaveFund = 2006, firstYearOfLongerPeriods = 2007;
/// The work-book commission went to the labour inspectorate, outside the tax office's codes.
constexpr int workBookCommission = 0;

using Amounts = std::map<int, Number>;

Amounts fromArchive(const Office& office, Month month, const std::vector<Arhiva1>& rows)
{
    const EmployerContributions employer = employerContributions(office, month, rows);
    Amounts due = {
        {411, employer.pension.amount + employer.pensionOnSickPay.amount},
        {416, employer.accidents.amount},
        {421, employer.unemployment.amount},
        {423, employer.guaranteeFund.amount},
        {431, employer.health.amount},
        {sickLeaveFundCode, employer.sickLeaveFund.amount},
        {workBookCommission, employer.workBooks.amount},
    };
    for (const Arhiva1& row : rows) {
        due[602] += row.impozit;
        due[412] += row.strei;
        due[422] += row.sunu;
        due[432] += row.fdsanimp;
    }
    return due;
}

/// As the D100 takes them.
Amounts fromDeclarations(const Decldmt& totals, const Datesup& leave)
{
    Amounts due = {{412, totals.pensie},  {421, totals.somaj5},     {422, totals.somaj1},
                   {423, totals.fondgar}, {431, totals.contr_anga}, {432, totals.contr_asig}};
    if (totals.penstot)
        due[411] = totals.penstot + leave.casancm - leave.sumad;
    if (totals.total)
        due[416] =
            totals.total - (leave.sumatt + leave.sumait + leave.sumart + leave.sumacc + leave.cass145a);
    if (totals.an >= firstYearOfSickLeaveFund)
        due[sickLeaveFundCode] = totals.rest_angaj;
    return due;
}

void addMonthBeforeD112(std::map<int, Obligation>& sums, const Office& office, Month month)
{
    const Reader& db = office.db();
    const auto rows = db.select<Arhiva1>(inMonth(month));
    if (rows.empty())
        return;
    // The month had two declarations, and either of them may not have been made.
    Amounts due = fromArchive(office, month, rows);
    const Decldmt totals = declaredTotalsOf(db, office.soc, month);
    for (const auto& [code, amount] : fromDeclarations(totals, leaveDetailsOf(db, office.soc, month)))
        if (amount)
            due[code] = amount;

    Number owedByTheFund = totals.antercm;
    for (const Arhiva1& row : rows)
        owedByTheFund += row.sumacmcas + row.banimat;
    for (const auto& [code, amount] : due) {
        if (!amount)
            continue;
        const Number deductible = code == sickLeaveFundCode ? min(owedByTheFund, amount) : 0;
        sums[code].due += amount;
        sums[code].deductible += deductible;
        sums[code].toPay += amount - deductible;
    }
}

const char* layoutFor(MonthRange months)
{
    if (months.first >= contributionTransfer)
        return "viram4_2018";
    if (months.first >= firstD112)
        return "viram4";
    if (months.first != months.last)
        return "viram3";
    return months.first.year >= 2006 ? "viram2" : "viram";
}

} // namespace

std::map<int, Obligation> obligationsOf(const Office& office, MonthRange months)
{
    std::map<int, Obligation> sums;
    for (Month month = months.first; month <= months.last && month < firstD112; month = month + 1)
        addMonthBeforeD112(sums, office, month);

    const Query declared = where("ln BETWEEN ? AND ?", months.first.ln(), months.last.ln()).orderBy("ln");
    for (const AngajatorA& row : office.db().select<AngajatorA>(declared)) {
        if (!row.a_datorat && !row.a_deducere && !row.a_plata)
            continue;
        Obligation& sum = sums[row.a_codoblig];
        sum.account = row.a_codbuget;
        sum.due += row.a_datorat;
        sum.deductible += row.a_deducere;
        sum.exempt += row.a_scutit;
        sum.toPay += row.a_plata;
    }
    return sums;
}

MonthRange paymentMonths(Month month, PaymentPeriod period)
{
    constexpr int lengths[] = {1, 3, 6, 12};
    const int length = month.year < firstYearOfLongerPeriods ? 1 : lengths[int(period) - 1];
    const Month first = month - (month.month - 1) % length;
    return {first, first + (length - 1)};
}

void printPaymentOrders(ListRun& run)
{
    const Reader& db = run.office.db();
    const MonthRange months = paymentMonths(run.request.month, run.request.period);
    std::map<int, std::string> names = {{workBookCommission, "Comision carnete de munca"}};
    for (const D112c& code : db.select<D112c>())
        names[code.cod] = code.descriere;

    Report report = reportFor(run.office, layoutFor(months), months.first, months.last);
    std::map<std::string, Number> byAccount;
    for (const auto& [code, sum] : obligationsOf(run.office, months)) {
        report.rows.emplace_back()
            .set("cod", code)
            .set("denumire", names[code])
            .set("cont", sum.account)
            .set("datorat", sum.due)
            .set("deductibil", sum.deductible)
            .set("scutit", sum.exempt)
            .set("plata", sum.toPay);
        byAccount[sum.account] += sum.toPay;
    }
    std::vector<Figures> orders;
    for (const auto& [account, amount] : byAccount)
        orders.emplace_back().set("cont", account).set("plata", amount);
    report.values.list("ordine", std::move(orders));
    const Viram beside = db.first<Viram>().value_or(Viram());
    report.values.with(beside, "viram")
        .set("cu_majorari", months.first < firstD112 && (beside.maj_firma || beside.tot145));
    run.print(std::move(report));
}

} // namespace brv
