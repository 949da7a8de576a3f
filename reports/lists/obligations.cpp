#include "reports/lists/obligations.h"

#include "reports/employer_contributions.h"
#include "reports/lists/list_rows.h"
#include "tables/d112/employer.h"
#include "tables/d112/workings.h"
#include "tables/months.h"

namespace brv {
namespace {

constexpr int firstYearOfLongerPeriods = 2007;
/// The work-book commission went to the labour inspectorate, outside the tax office's codes.
constexpr int workBookCommission = 0;

void addFromArchive(std::map<int, Obligation>& sums, const Reader& db, Month month)
{
    const auto rows = db.select<Arhiva1>(inMonth(month));
    if (rows.empty())
        return;
    const auto owe = [&](int code, const Number& due, const Number& deductible = {}) {
        if (!due)
            return;
        sums[code].due += due;
        sums[code].deductible += deductible;
        sums[code].toPay += due - deductible;
    };

    Number paidForTheFund;
    for (const Arhiva1& row : rows) {
        owe(602, row.impozit);
        owe(412, row.strei);
        owe(422, row.sunu);
        owe(432, row.fdsanimp);
        paidForTheFund += row.sumacmcas + row.banimat;
    }
    const EmployerContributions employer = employerContributions(db, month, rows);
    owe(411, employer.pension.amount + employer.pensionOnSickPay.amount);
    owe(416, employer.accidents.amount);
    owe(421, employer.unemployment.amount);
    if (month >= guaranteeFundStart)
        owe(423, employer.guaranteeFund.amount);
    owe(431, employer.health.amount);
    owe(sickLeaveFundCode, employer.sickLeaveFund.amount, min(paidForTheFund, employer.sickLeaveFund.amount));
    owe(workBookCommission, employer.workBooks.amount);
}

const char* layoutFor(MonthRange months)
{
    if (months.first >= contributionsTransfer)
        return "viram4_2018";
    if (months.first >= singleDeclarationStart)
        return "viram4";
    if (months.first != months.last)
        return "viram3";
    return months.first.year >= 2006 ? "viram2" : "viram";
}

} // namespace

std::map<int, Obligation> obligationsOf(const Reader& db, MonthRange months)
{
    std::map<int, Obligation> sums;
    for (Month month = months.first; month <= months.last && month < singleDeclarationStart;
         month = month + 1)
        addFromArchive(sums, db, month);

    const Query declared = where("ln BETWEEN ? AND ?", months.first.ln(), months.last.ln()).orderBy("ln");
    for (const AngajatorA& row : db.select<AngajatorA>(declared)) {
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
    for (const auto& [code, sum] : obligationsOf(db, months)) {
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
    run.print(std::move(report));
}

} // namespace brv
