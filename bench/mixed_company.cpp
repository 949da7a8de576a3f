#include "mixed_company.h"

#include "app/calculation.h"
#include "app/ordinary_company.h"
#include "app/unattended.h"
#include "payroll/dependants.h"
#include "tables/arhiva.h"
#include "tables/periods.h"

namespace brv {
namespace {

constexpr Month workingMonth = {2025, 3};
constexpr int directWorkplaces = 9;
constexpr int paidByNet = 10;

void addWorkplaces(Transaction& tx, int workingDays)
{
    for (int code = 2; code <= paidByNet; ++code) {
        Locm workplace = ordinaryWorkplace(code, workingDays);
        workplace.fel_calc = code == paidByNet ? "I" : "D";
        tx.insert(workplace);
    }
}

void workPartTime(Sal& row, int hours)
{
    row.norma = false;
    row.tcimp1 = hours;
    row.retrib = row.retrib * hours / 8;
    row.oel = row.oel * hours / 8;
}

void makeSecondContractOf(const Sal& first, Sal& row)
{
    row.cm = "CF";
    row.nume = first.nume;
    row.cnp = first.cnp;
    row.coef = 0;
    workPartTime(row, 2);
}

std::vector<Sal2> familyOf(int coda)
{
    std::vector<Sal2> family;
    for (int codp = 1; coda % 3 == 0 && codp <= 1 + coda % 2; ++codp)
        family.push_back({.coda = coda,
                          .codp = codp,
                          .nume = "COPIL",
                          .prenume = "ION",
                          .cnp = ordinaryCnp(1'000'000 * codp + coda),
                          .fel = 2,
                          .datai = {2020, 1, 1}});
    return family;
}

// The divisors have no common factor, so that the traits also meet in one contract.
void addContract(Transaction& tx, const Office& office, const Coefded& coefficients, int coda)
{
    Sal row = ordinaryContract(coda);
    row.locm = 1 + coda % directWorkplaces;
    row.retrib = 4050 + coda * 7919LL % 8000;
    row.oel = office.zilel * 8;
    row.vech = coda % 4 * 5;
    row.avans = coda % 2 * 1000;
    const std::vector<Sal2> family = familyOf(coda);
    row.coef = calcCoef(coefficients, office.month, 0, family);

    if (coda % 10 == 0) {
        row.locm = paidByNet;
        row.salnet = round(row.retrib * 0.6_n);
    } else if (coda % 23 == 0) {
        makeSecondContractOf(ordinaryContract(coda - 1), row);
    } else if (coda % 11 == 0) {
        workPartTime(row, 4);
    } else if (coda % 17 == 0) {
        fallIll(office, tx, row, {2025, 3, 3}, {2025, 3, 14});
    }
    if (coda % 7 == 0 && row.norma)
        row.osup100 = 8;
    if (coda % 13 == 0 && row.norma) {
        row.zco = 3;
        row.oel -= 3 * 8;
    }
    tx.insert(row);
    tx.insert(family);
}

// Calculating every earlier month would take far longer than what is measured; the working month's
// own results stand in for theirs.
void addArchive(const Office& office, int months)
{
    const std::vector<Sal> uncalculated = office.db().select<Sal>();
    Unattended user;
    calculateMonth(office, user);
    Transaction tx(office.db());
    std::vector<Arhiva1> rows = tx.select<Arhiva1>();
    for (const Sal& contract : uncalculated)
        tx.update(contract);
    tx.erase<Arhiva1>({});
    tx.erase<Arhiva2>({});
    for (Month month = office.month - months; month < office.month; month = month + 1) {
        for (Arhiva1& row : rows) {
            row.an = month.year;
            row.luna = month.month;
            tx.insert(row);
        }
        s_coef(tx, month);
    }
    tx.commit();
}

} // namespace

void openMixedCompany(Office& office, int contracts, int archivedMonths)
{
    openOrdinaryCompany(office, workingMonth);
    Transaction tx(office.db());
    addWorkplaces(tx, office.zilel);
    const Coefded coefficients = periodOf<Coefded>(tx, office.month);
    for (int coda = 1; coda <= contracts; ++coda)
        addContract(tx, office, coefficients, coda);
    tx.commit();
    if (archivedMonths > 0)
        addArchive(office, archivedMonths);
}

} // namespace brv
