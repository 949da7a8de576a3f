#include "reports/lists/person_lists.h"

#include "reports/lists/list_rows.h"
#include "tables/months.h"

namespace brv {
namespace {

Report currentStaff(const ListRun& run, std::string layout, const Query& rows)
{
    const char* order = run.request.option == 2 ? "marca, nume, prenume" : "nume, prenume, locm";
    Report report = reportFor(run.office, std::move(layout), run.office.month);
    report.rows = contractRows<Sal>(run.office.db(), rows.orderBy(order));
    return report;
}

void printAdvances(ListRun& run, const Query& rows, const std::string& selection, bool ofAllWorkplaces)
{
    Report report = currentStaff(run, "avans", rows);
    report.values.set("selectie", selection).set("pe_total", ofAllWorkplaces);
    run.print(std::move(report));
}

const char* kinship(int fel)
{
    return fel == 1 ? "Sot/Sotie" : fel == 2 ? "Copil" : "Alta";
}

} // namespace

void printWorkplaceAdvances(ListRun& run)
{
    printAdvances(run, where("locm = ?", run.request.locm), run.request.denloc, false);
}

void printAllAdvances(ListRun& run)
{
    printAdvances(run, where("cm IN ('CM', 'CF')"), "toate contractele de munca", true);
    printAdvances(run, where("cm = 'CM'"), "functia de baza", true);
}

void printWages(ListRun& run)
{
    run.print(currentStaff(run, "lalfas", {}));
}

void printAbsences(ListRun& run)
{
    const Office& office = run.office;
    Report report = reportFor(office, "linv", run.request.month);
    report.values.set("unitate_invoiri", office.oreinv ? "ore" : "zile")
        .set("unitate_nemotivate", office.orenem ? "ore" : "zile");
    report.rows = contractRows<Arhiva1>(
        office.db(), inMonth(run.request.month).where("zinv + znem + zcfs <> 0").orderBy("nume, prenume"));
    run.print(std::move(report));
}

void printDependants(ListRun& run)
{
    const Reader& db = run.office.db();
    const Query month = inMonth(run.request.month);
    std::map<std::pair<int, int>, Sal2> identities;
    for (const Sal2& dependant : db.select<Sal2>(Query().withDeleted()))
        identities[{dependant.coda, dependant.codp}] = dependant;
    std::map<int, std::vector<Arhiva2>> inCareOf;
    for (const Arhiva2& dependant : db.select<Arhiva2>(month.orderBy("codp")))
        inCareOf[dependant.coda].push_back(dependant);

    Report report = reportFor(run.office, "l_pers", run.request.month);
    db.forEach<Arhiva1>(month.orderBy("nume, prenume"), [&](const Arhiva1& employee) {
        for (const Arhiva2& dependant : inCareOf[employee.coda])
            report.rows.emplace_back(dependant)
                .with(employee, "angajat")
                .with(identities[{dependant.coda, dependant.codp}], "persoana")
                .set("calitate", kinship(dependant.fel));
    });
    run.print(std::move(report));
}

} // namespace brv
