#include "payroll/calculation/contribution_bases.h"

#include "payroll/calculation/calculs.h"
#include "payroll/calculation/month_inputs.h"
#include "tables/months.h"

namespace brv {
namespace {

using namespace calculation;

struct Contribution {
    Fixed<0> Arhiva1::*base;
    Fixed<0> Arhiva1::*amount;
    Number percent;
    std::optional<Number> ceiling;
};

void spread(Transaction& tx, const PayMonth& period, std::vector<Arhiva1>& rows, const Contribution& kind)
{
    Number oldBase, oldAmount;
    for (const Arhiva1& row : rows) {
        oldBase += row.*kind.base;
        oldAmount += row.*kind.amount;
    }
    Number base = min(oldBase, kind.ceiling.value_or(oldBase));
    Number due = atLeastOneLeu(percentOf(base, kind.percent), base);
    if (due == oldAmount)
        return;

    std::erase_if(rows, [&](const Arhiva1& row) { return row.*kind.amount <= 0; });
    for (Arhiva1& row : rows) {
        const bool last = &row == &rows.back();
        const Number ownBase = last ? base : round(quotientOrZero(row.*kind.base * base, oldBase));
        const Number ownAmount = last ? due : round(quotientOrZero(row.*kind.amount * due, oldAmount));
        base -= ownBase;
        due -= ownAmount;
        oldBase -= row.*kind.base;
        oldAmount -= row.*kind.amount;
        if (ownBase == row.*kind.base && ownAmount == row.*kind.amount)
            continue;
        row.*kind.base = ownBase;
        row.*kind.amount = ownAmount;
        takeNewTax(row, period);
        tx.update(row);
    }
}

void spreadByPerson(Transaction& tx, const PayMonth& period, const Query& rows, const Contribution& kind)
{
    std::map<std::string, std::vector<Arhiva1>> byPerson;
    tx.forEach<Arhiva1>(rows.where("cnp <> ''"),
                        [&](const Arhiva1& row) { byPerson[row.cnp].push_back(row); });
    for (auto& [cnp, contracts] : byPerson)
        if (contracts.size() > 1)
            spread(tx, period, contracts, kind);
}

} // namespace

void egalizare(const Office& office, Dialogue& user)
{
    Transaction tx(office.db());
    // Holiday pay and hours paid are the month's own inputs.
    expectOpen(tx, office.soc, office.month);
    for (Sal& row : tx.select<Sal>(where("tipcps > 0"))) {
        row.co = row.stoel = row.retrib;
        tx.update(row, "co, stoel");
    }
    tx.commit();
    user.note("Operatiune terminata...");
}

void regleazaCAS(Transaction& tx, const Office& office)
{
    const PayMonth period = payMonthOf(office, tx);
    const Query employed = inMonth(period.month).where("NOT (cm = 'PS' AND tipcps > 0)");

    Contribution pension{&Arhiva1::abc, &Arhiva1::strei, period.rates.cas31};
    if (period.month <= lastMonthWithCeiling)
        pension.ceiling = baseCeiling(period.rates);
    // From the reform on a medical leave may have paid at a rate of its own.
    spreadByPerson(tx, period,
                   period.month >= contributionTransfer ? employed.where("zcmfp + zcmcas = 0") : employed,
                   pension);
    spreadByPerson(tx, period, employed, {&Arhiva1::absa, &Arhiva1::fdsanimp, period.rates.sanom});
}

} // namespace brv
