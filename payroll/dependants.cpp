#include "payroll/dependants.h"

#include "tables/arhiva.h"
#include "tables/calendar.h"
#include "tables/months.h"
#include "tables/periods.h"

#include <algorithm>
#include <map>

namespace brv {
namespace {

enum Person { Employee, Spouse, Child, Other };

constexpr Month fourChildrenCountAsFive = {2016, 1};
/// Law 227/2015 art. 77 gave four persons in care, children or not, the deduction of five: 800 lei.
constexpr MonthRange fourDependantsCountAsFive = {{2016, 1}, {2017, 12}};

Number coefficient(const Coefded& period, int person, int grade)
{
    const Number table[4][3] = {{period.c11, period.c12, period.c13},
                                {period.c21, period.c22, period.c23},
                                {period.c31, period.c32, period.c33},
                                {period.c41, period.c42, period.c43}};
    return table[std::clamp<int>(person, Employee, Other)][std::clamp(grade, 0, 2)];
}

Number calcCop(const Coefded& period, const Sal2& dependant, int children)
{
    const bool beyondLimit = dependant.fel == Child && period.copmax > 0 && children > period.copmax;
    return coefficient(period, beyondLimit ? Other : dependant.fel, dependant.handicapat);
}

// Care that ends on the first of the month ended with the month before.
bool isInCare(const Sal2& dependant, Month month)
{
    return !dependant.deleted && dependant.datai <= month.last() &&
           (dependant.datae.empty() || dependant.datae > month.first());
}

bool hasDeduction(const Sal& contract)
{
    return contract.cm == "CM";
}

std::map<int, std::vector<Sal2>> dependantsByEmployee(const Reader& db)
{
    std::map<int, std::vector<Sal2>> families;
    db.forEach<Sal2>(orderBy("codp"), [&](const Sal2& row) { families[row.coda].push_back(row); });
    return families;
}

void replaceSnapshot(Transaction& tx, Month month)
{
    tx.erase<Arhiva2>(inMonth(month));
    const Query ofStaff = where("coda IN (SELECT coda FROM sal WHERE deleted = 0)").orderBy("coda, codp");
    for (const Sal2& row : tx.select<Sal2>(ofStaff))
        tx.insert(Arhiva2{month.year, month.month, row.coda, row.codp, row.fel, row.handicapat, row.asig});
}

} // namespace

Number calcCoef(const Coefded& period, Month month, int handicapat, const std::vector<Sal2>& dependants)
{
    Number sum = coefficient(period, Employee, handicapat);
    int children = 0, inCare = 0;
    for (const Sal2& dependant : dependants) {
        if (!isInCare(dependant, month))
            continue;
        ++inCare;
        children += dependant.fel == Child;
        sum += calcCop(period, dependant, children);
    }
    // The fourth opens the top step of the deduction, and that step is the ceiling.
    const int fourth = fourDependantsCountAsFive.contains(month) ? inCare : children;
    if (month >= fourChildrenCountAsFive && fourth == 4)
        sum += period.c11;
    return min(sum, period.cmax);
}

Number calcCoef_x(const Reader& db, Month month, const Sal& contract, const std::vector<Sal2>& dependants)
{
    if (!hasDeduction(contract))
        return 0;
    return calcCoef(periodOf<Coefded>(db, month), month, contract.handicapat, dependants);
}

void recalcul(const Office& office, Dialogue& user)
{
    expectOpen(office.db(), office.soc, office.month);
    if (!user.ask("Calculati coeficientii ?"))
        return;
    user.note("Asteptati : recalcularea a inceput");

    Transaction tx(office.db());
    expectOpen(tx, office.soc, office.month);
    const Coefded period = periodOf<Coefded>(tx, office.month);
    auto families = dependantsByEmployee(tx);
    for (Sal& row : tx.select<Sal>(Query().only("coda, cm, handicapat"))) {
        row.coef = hasDeduction(row) ? calcCoef(period, office.month, row.handicapat, families[row.coda]) : 0;
        tx.update(row, "coef");
    }
    tx.commit();
    user.note("Recalculare terminata");
}

void s_coef(Transaction& tx, Month month)
{
    if (!tx.exists<Arhiva2>(inMonth(month)))
        replaceSnapshot(tx, month);
}

void s_coef(const Office& office, Dialogue& user)
{
    // A closed month's snapshot is what its declarations and lists were made from.
    expectOpen(office.db(), office.soc, office.month);
    // The snapshot that the month's calculation made is replaced: "Nu" is the default.
    if (!user.ask(
            cat("Salvati persoanele intretinute in luna ", monthName(office.db(), office.month.month), " ?"),
            msg::question + msg::yesNo + msg::secondIsDefault))
        return;
    try {
        Transaction tx(office.db());
        expectOpen(tx, office.soc, office.month);
        replaceSnapshot(tx, office.month);
        tx.commit();
    } catch (const MonthClosed&) {
        throw;
    } catch (const Error&) {
        throw Refusal("Persoanele intretinute nu au putut fi salvate !");
    }
}

} // namespace brv
