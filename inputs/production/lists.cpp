#include "inputs/production/lists.h"

#include "frame/printing.h"
#include "inputs/production/piece_pay.h"
#include "inputs/production/team_shares.h"
#include "personnel/workplaces.h"
#include "platform/text.h"
#include "tables/arhiva.h"
#include "tables/calendar.h"
#include "tables/months.h"

namespace brv::production {
namespace {

// Printed to the ban, and summed as printed: a total that adds the unrounded values would differ from
// the sum of the lines above it.
Number toBani(const Number& value)
{
    return round(value, 2);
}

Value amount(const Number& value)
{
    return {toBani(value), 2};
}

Value rate(const Number& value)
{
    return {value, 4};
}

} // namespace

Lists::Lists(const Office& office) : office(office), db(office.db()), catalogue(db, office.pontaj), staff(db)
{
}

Report Lists::report(const char* layout, Month month) const
{
    return {.layout = layout,
            .values = Figures().set("perioada", monthText(db, month)),
            .first = month,
            .last = month};
}

Report Lists::report(const char* layout, Date day) const
{
    return {.layout = layout,
            .values = Figures().set("perioada", day),
            .first = day.yearMonth(),
            .last = day.yearMonth()};
}

Figures Lists::line(const std::string& product, int phase, const Made& made) const
{
    const Faze* known = catalogue.phase(product, phase);
    const Faze rated = known ? *known : Faze();
    return Figures()
        .set("codp", product)
        .set("produs", catalogue.product(product).nume)
        .set("nr", phase)
        .set("nume", rated.nume)
        .set("cant", amount(made.cant))
        .set("pret", rated.pontaj)
        .set("valoare", amount(made.value));
}

Lists::Made Lists::madeBy(const Pontaje& row) const
{
    return {row.cant, earnedBy(row, catalogue, office.pontaj)};
}

Lists::MadeByPhase Lists::individualTotals(const Query& rows) const
{
    MadeByPhase totals;
    db.forEach<Pontaje>(rows, [&](const Pontaje& row) {
        if (!catalogue.phaseOf(row))
            return;
        Made& total = totals[{catalogue.productOf(row), row.faza}];
        total.cant += row.cant;
        total.value += madeBy(row).value;
    });
    return totals;
}

std::vector<Figures> Lists::lines(const MadeByPhase& totals) const
{
    std::vector<Figures> rows;
    for (const auto& [phase, made] : totals)
        rows.push_back(line(phase.first, phase.second, made));
    return rows;
}

std::string Lists::teamName(const std::string& code) const
{
    return trim(code + " " + catalogue.team(code).nume);
}

Report Lists::prodom(const std::string& team) const
{
    Report list = report("prodom", office.month);
    list.values.set("formatie", teamName(team));
    db.forEach<Pontaj>(datedIn(office.month).is("coda", team).orderBy("data"), [&](const Pontaj& row) {
        list.rows.push_back(
            line(row.codp, row.faza, {row.cant, catalogue.valueOf(row)}).set("data", row.data));
    });
    return list;
}

Report Lists::prod(int coda) const
{
    Report list = report(office.pontaj == IndividualAndTeams ? "prod7" : "prod", office.month);
    Number fromTeams, individual;
    for (const Share& share : teamShares(db, office, office.month, catalogue, staff).shares) {
        if (share.coda != coda)
            continue;
        fromTeams += toBani(share.bani);
        list.rows.push_back(Figures()
                                .set("data", share.day)
                                .set("formatie", teamName(share.team))
                                .set("oprod", amount(share.oprod))
                                .set("pontaj", share.day.empty() ? "Lunar"
                                               : share.dubla     ? "Dublu"
                                                                 : "Simplu")
                                .set("prod", amount(share.prod))
                                .set("cota", amount(quotientOrZero(share.weight, share.teamWeight) * 100))
                                .set("bani", amount(share.bani))
                                .set("spor", amount(share.premium)));
    }
    db.forEach<Pontaje>(datedIn(office.month).is("coda", coda),
                        [&](const Pontaje& row) { individual += toBani(madeBy(row).value); });
    list.values.set("angajat", staff.nameOf(coda))
        .set("din_formatii", amount(fromTeams))
        .set("individual", amount(individual))
        .set("realizat", amount(fromTeams + individual));
    return list;
}

Report Lists::prodprod() const
{
    std::map<std::string, MadeByPhase> byTeam;
    db.forEach<Pontaj>(datedIn(office.month), [&](const Pontaj& row) {
        Made& total = byTeam[row.coda][{row.codp, row.faza}];
        total.cant += row.cant;
        total.value += catalogue.valueOf(row);
    });
    Report list = report("prodprod", office.month);
    for (const auto& [team, totals] : byTeam)
        for (Figures& row : lines(totals))
            list.rows.push_back(row.set("cod_formatie", team).set("formatie", teamName(team)));
    return list;
}

Report Lists::listrel() const
{
    Report list = report("listrel", office.month);
    list.rows = reportRows(db.select<Arhiva1>(inMonth(office.month)
                                                  .where("locm = ? AND sfidelit = 0", servicesWorkplace)
                                                  .orderBy("nume, prenume")));
    return list;
}

Report Lists::pontlun() const
{
    // The month's rows may name a workplace that was removed after they were calculated.
    const Workplaces workplaces(db, Workplaces::Included);
    Report list = report("pontlun", office.month);
    db.forEach<Arhiva1>(inMonth(office.month).is("cm", "CM").orderBy("locm, nume, prenume"),
                        [&](const Arhiva1& row) {
                            list.rows.emplace_back(row)
                                .set("denloc", workplaces[row.locm].denloc)
                                .set("zile_cm", row.zcmfp + row.zcmcas + row.zcm);
                        });
    return list;
}

void Lists::addPhases(Report& list, const Produse& product) const
{
    std::vector<Faze> phases = catalogue.phasesOf(product.cod);
    if (phases.empty())
        phases.push_back({.nume = "(fara faze)"});
    for (const Faze& phase : phases)
        list.rows.emplace_back(phase)
            .set("pozitie", product.rowid)
            .set("codp", product.cod)
            .set("produs", product.nume)
            .set("pret", product.pret)
            .set("manopera", phase.pontaj);
}

Report Lists::nomenc(bool byCode) const
{
    Report list{"nomenc"};
    for (const Produse& product : db.select<Produse>(orderBy(byCode ? "cod" : "nume")))
        addPhases(list, product);
    return list;
}

Report Lists::nom(const std::string& product) const
{
    Report list{"nom"};
    if (const Produse& chosen = catalogue.product(product); chosen.rowid)
        addPhases(list, chosen);
    return list;
}

Report Lists::difpret() const
{
    Report list{"difpret"};
    for (const Produse& product : db.select<Produse>(orderBy("cod"))) {
        Number labour;
        for (const Faze& phase : catalogue.phasesOf(product.cod))
            labour += phase.pontaj;
        list.rows.emplace_back(product)
            .set("manopera", rate(labour))
            .set("diferenta", rate(product.pret - labour));
    }
    return list;
}

Report Lists::prodo(Month month, int coda) const
{
    Report list = report("prodo", month);
    list.values.set("angajat", staff.nameOf(coda));
    db.forEach<Pontaje>(datedIn(month).is("coda", coda).orderBy("data"), [&](const Pontaje& row) {
        list.rows.push_back(line(catalogue.productOf(row), row.faza, madeBy(row)).set("data", row.data));
    });
    return list;
}

Report Lists::prodc(Month month) const
{
    const bool fromDailyProduction = office.faza && office.pontaj != Orders;
    Report list = report(fromDailyProduction ? "prodcn" : "prodc", month);
    if (fromDailyProduction)
        db.forEach<Prodzi>(datedIn(month).orderBy("codp, data"), [&](const Prodzi& row) {
            list.rows.emplace_back(row).set("produs", catalogue.product(row.codp).nume);
        });
    else
        list.rows = lines(individualTotals(datedIn(month)));
    return list;
}

Report Lists::prodz(Date day) const
{
    std::map<int, std::vector<Figures>> byWorker;
    db.forEach<Pontaje>(Query().is("data", day), [&](const Pontaje& row) {
        byWorker[row.coda].push_back(line(catalogue.productOf(row), row.faza, madeBy(row)));
    });
    Report list = report("prodz", day);
    for (const Worker& worker : staff.byName())
        for (Figures& row : byWorker[worker.coda])
            list.rows.push_back(row.set("coda", worker.coda).set("angajat", worker.name));
    return list;
}

Report Lists::prodzt(Date day) const
{
    Report list = report("prodzt", day);
    list.rows = lines(individualTotals(Query().is("data", day)));
    return list;
}

Report Lists::difprod(Date day) const
{
    MadeByPhase entered = individualTotals(Query().is("data", day));
    std::map<std::string, Number> daily;
    db.forEach<Prodzi>(Query().is("data", day), [&](const Prodzi& row) {
        daily[row.codp] += row.cant;
        for (const Faze& phase : catalogue.phasesOf(row.codp))
            entered.try_emplace({row.codp, phase.nr});
    });
    Report list = report("difprod", day);
    for (const auto& [phase, made] : entered)
        list.rows.push_back(line(phase.first, phase.second, made)
                                .set("zilnic", amount(daily[phase.first]))
                                .set("diferenta", amount(daily[phase.first] - made.cant)));
    return list;
}

Report Lists::manlun(Month month) const
{
    std::map<int, Made> byWorker;
    db.forEach<Pontaje>(datedIn(month), [&](const Pontaje& row) {
        byWorker[row.coda].cant += row.cant;
        byWorker[row.coda].value += toBani(madeBy(row).value);
    });
    Report list = report("manlun", month);
    for (const Worker& worker : staff.byName())
        if (const auto made = byWorker.find(worker.coda); made != byWorker.end())
            list.rows.push_back(Figures()
                                    .set("marca", worker.marca)
                                    .set("angajat", worker.name)
                                    .set("cant", amount(made->second.cant))
                                    .set("valoare", amount(made->second.value)));
    return list;
}

} // namespace brv::production
