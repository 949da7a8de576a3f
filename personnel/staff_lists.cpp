#include "personnel/staff_lists.h"

#include "personnel/workplaces.h"
#include "tables/arhiva.h"
#include "tables/months.h"

namespace brv {
namespace {

Report staffList(const Office& office, const char* layout, const Query& query,
                 const std::function<void(const Sal&, Figures&)>& complete = {})
{
    const Workplaces workplaces(office.db());
    Report report{layout};
    office.db().forEach<Sal>(query, [&](const Sal& contract) {
        Figures& row = report.rows.emplace_back(contract).set("denloc", workplaces[contract.locm].denloc);
        if (complete)
            complete(contract, row);
    });
    return report;
}

} // namespace

Report listalfa(const Office& office)
{
    return staffList(office, "listalfa", orderBy("nume, prenume"));
}

Report lsemn(const Office& office)
{
    return staffList(office, "lsemn", orderBy("locm, nume, prenume"));
}

Report oresup(const Office& office)
{
    return staffList(office, "oresup", where("osup100 <> 0 OR osup50 <> 0").orderBy("locm, nume, prenume"),
                     [](const Sal& contract, Figures& row) {
                         row.set("total", contract.sumasup100 + contract.sumasup50);
                     });
}

Report zileco(const Office& office)
{
    std::map<int, Number> earlier;
    office.db().forEach<Arhiva1>(inMonths({office.month.year, 1}, office.month - 1).only("coda, zco"),
                                 [&](const Arhiva1& row) { earlier[row.coda] += row.zco; });

    return staffList(office, "zileco", orderBy("nume, prenume"), [&](const Sal& contract, Figures& row) {
        const Number taken = earlier[contract.coda] + contract.zco;
        row.set("anterior", earlier[contract.coda])
            .set("efectuat", taken)
            .set("ramas", contract.minrealiz - taken);
    });
}

} // namespace brv
