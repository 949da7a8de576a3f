#include "declarations/d100/obligations.h"

#include "declarations/labour/leave_kinds.h"
#include "tables/arhiva.h"
#include "tables/months.h"

#include <algorithm>
#include <map>

namespace brv::d100 {
namespace {

enum Position {
    IncomeTax = 1,
    InsuredPension,
    InsuredUnemployment,
    InsuredHealth,
    EmployerPension,
    EmployerUnemployment,
    EmployerHealth,
    AccidentFund,
    LeaveContribution,
    GuaranteeFund,
};

Query rowsOfPeriod(int trimsan, Month last)
{
    const int length = periodLength(trimsan, last.year);
    if (length == 12)
        return inMonths({last.year, 1}, {last.year, 12});
    return inMonths(std::max(last - (length - 1), Month{last.year, 1}), last);
}

// `antercm` is a running balance: the period opens with that of its first month.
Number reclaimable(const std::vector<Decldmt>& months)
{
    const auto first = std::ranges::find_if(months, [](const Decldmt& row) {
        return Month{row.an, row.luna} >= Month{2007, 8};
    });
    Number sum = first == months.end() ? 0 : Number(first->antercm);
    for (const Decldmt& row : months)
        sum += row.rest_asig;
    return sum;
}

} // namespace

int periodLength(int trimsan, int year)
{
    switch (trimsan) {
    case 0: return 1;
    case 1: return 3;
    default: return year > firstYear ? 6 : 12;
    }
}

Month periodEnd(int trimsan, Month month)
{
    const int length = periodLength(trimsan, month.year);
    return {month.year, (month.month + length - 1) / length * length};
}

std::vector<Obligation> obligationsOf(const Office& office, Month last)
{
    const Query period = rowsOfPeriod(office.trimsan, last);
    const Query ofCompany = period.is("firma", office.soc).orderBy("luna");
    const auto months = office.db().select<Decldmt>(ofCompany);

    std::map<int, Number> due;
    office.db().forEach<Arhiva1>(period.only("impozit"),
                                 [&](const Arhiva1& row) { due[IncomeTax] += row.impozit; });
    for (const Decldmt& row : months) {
        due[InsuredPension] += row.pensie;
        due[InsuredUnemployment] += row.somaj1;
        due[InsuredHealth] += row.contr_asig;
        due[EmployerPension] += row.penstot;
        due[EmployerUnemployment] += row.somaj5;
        due[EmployerHealth] += row.contr_anga;
        due[AccidentFund] += row.total;
        due[LeaveContribution] += row.rest_angaj;
        due[GuaranteeFund] += row.fondgar;
    }
    for (const Datesup& row : office.db().select<Datesup>(ofCompany)) {
        due[EmployerPension] += row.casancm - row.sumad;
        due[AccidentFund] -= labour::leaveTotals(row, labour::accidentLeave).amount + row.cass145a;
    }

    std::vector<Obligation> obligations;
    for (const Decl100& position : office.db().select<Decl100>(orderBy("cod"))) {
        Obligation& obligation = obligations.emplace_back(Obligation{position, due[position.cod]});
        if (position.cod == LeaveContribution)
            obligation.deducted = min(reclaimable(months), obligation.amount);
    }
    return obligations;
}

} // namespace brv::d100
