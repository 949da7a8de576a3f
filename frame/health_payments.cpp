#include "frame/health_payments.h"

#include "tables/arhiva.h"
#include "tables/health_houses.h"

#include <map>
#include <tuple>

namespace brv {
namespace {

// Until then every month was paid by itself.
constexpr int firstYearOfPeriods = 2007;

int monthsOfPeriod(int trimsan, int year)
{
    if (year < firstYearOfPeriods || trimsan == 0)
        return 1;
    if (trimsan == 1)
        return 3;
    // In their first year the half-yearly payers paid only once.
    return year == firstYearOfPeriods ? 12 : 6;
}

std::vector<Platisan> paymentsFromArchive(const Reader& db, int company, PaymentSchedule schedule)
{
    std::vector<Platisan> payments;
    std::map<std::tuple<int, int, int>, std::size_t> places;
    const Query archived = where("an >= ?", firstYearOfPeriods).only("an, luna, coda, imp_co, fdsanimp");
    db.forEach<Arhiva1>(archived, [&](const Arhiva1& row) {
        const int lunan = schedule.paymentMonthOf(row.month()).serial();
        const auto [place, isNew] = places.try_emplace({lunan, row.coda, row.imp_co}, payments.size());
        if (isNew)
            payments.push_back({.firma = company, .lunan = lunan, .coda = row.coda, .jud = row.imp_co});
        Platisan& payment = payments[place->second];
        payment.suma = payment.suma + row.fdsanimp;
    });
    return payments;
}

/// What one payer, the employer or the insured persons, owes to one house.
class Balance {
public:
    struct Statement {
        Number due, paid, paidForMonth;
    };

    Statement advance(Month month, const Number& dueForMonth, PaymentSchedule schedule)
    {
        const Number due = unpaid + dueForMonth;
        unpaid = due;
        if (!schedule.isPaymentMonth(month))
            return {due, 0, 0};
        unpaid = schedule.deferred(dueForMonth);
        return {due, due - unpaid, dueForMonth - unpaid};
    }

private:
    Number unpaid;
};

void restateDeclarations(Transaction& tx, int company, PaymentSchedule schedule)
{
    std::map<int, Balance> employer, insured;
    const Query declared = where("firma = ? and an >= ?", company, firstYearOfPeriods);
    for (Declsan& row : tx.select<Declsan>(declared.orderBy("an, luna"))) {
        const Month month{row.an, row.luna};
        const auto own = employer[row.judet].advance(month, row.sdla, schedule);
        row.sdta = own.due;
        row.svta = own.paid;
        row.svla = own.paidForMonth;
        const auto withheld = insured[row.judet].advance(month, row.contrs2, schedule);
        row.contrs = withheld.due;
        row.contrs3 = withheld.paid;
        row.contrs4 = withheld.paidForMonth;
        tx.update(row);
    }
}

} // namespace

Month PaymentSchedule::paymentMonthOf(Month earned) const
{
    const int months = monthsOfPeriod(trimsan, earned.year);
    const Month lastOfPeriod{earned.year, (earned.month + months - 1) / months * months};
    return plataurm ? lastOfPeriod + 1 : lastOfPeriod;
}

bool PaymentSchedule::isPaymentMonth(Month month) const
{
    return (month.month - int(plataurm)) % monthsOfPeriod(trimsan, month.year) == 0;
}

void rebuildHealthPayments(const Office& office, PaymentSchedule schedule)
{
    Transaction tx(office.db());
    tx.remove<Platisan>(where("firma = ?", office.soc));
    tx.insert(paymentsFromArchive(tx, office.soc, schedule));
    restateDeclarations(tx, office.soc, schedule);
    tx.commit();
}

} // namespace brv
