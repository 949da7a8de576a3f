#include "inputs/production/entry.h"

#include "platform/text.h"

#include <algorithm>

namespace brv::production {
namespace {

std::string totalLine(const char* label, const Number& total, int width)
{
    return label + padLeft(total.text(), width);
}

} // namespace

void expectSinglePhase(const Reader& db, const Faze& phase)
{
    if (db.exists<Faze>(where("cod = ? AND nr = ? AND rowid <> ?", phase.cod, phase.nr, phase.rowid)))
        throw Refusal("Faza Dubla !!!");
}

void expectProductUnused(const Reader& db, const Produse& product, Month month)
{
    if (db.exists<Produse>(where("cod = ? AND rowid <> ?", product.cod, product.rowid)))
        return;
    const Query ofProduct = datedIn(month).is("codp", product.cod);
    std::vector<std::string> orders;
    db.forEach<Comenzi>(Query().is("codprod", product.cod).only("cod"),
                        [&](const Comenzi& order) { orders.push_back(order.cod); });
    int rows = db.count<Pontaj>(ofProduct) + db.count<Prodzi>(ofProduct);
    db.forEach<Pontaje>(datedIn(month).only("codp"), [&](const Pontaje& row) {
        // Where production goes through orders, a row names the order and the order the product.
        rows += row.codp == product.cod || std::ranges::count(orders, row.codp);
    });
    if (rows)
        throw Refusal(cat("Produsul ", product.cod, " ", product.nume, " are ", rows,
                          rows == 1 ? " rand" : " randuri",
                          " de productie in luna de lucru: nu poate fi sters!"));
}

std::string nextOrderCode(const Reader& db)
{
    Number code = 1;
    db.forEach<Comenzi>({}, [&](const Comenzi& order) { code = max(code, Number::leading(order.cod) + 1); });
    while (db.exists<Pontaje>(where("codp = ?", code.text())))
        code += 1;
    return code.text();
}

DailyCeiling dailyCeiling(const Reader& db, const Catalogue& catalogue, const Pontaje& row)
{
    const std::string& product = catalogue.productOf(row);
    const Query thatDay = Query().is("data", row.data);
    DailyCeiling ceiling{{}, db.first<Prodzi>(thatDay.is("codp", product)).value_or(Prodzi()).cant};
    db.forEach<Pontaje>(thatDay.where("faza = ? AND rowid <> ?", row.faza, row.rowid),
                        [&](const Pontaje& other) {
                            if (catalogue.productOf(other) != product)
                                return;
                            ceiling.others.push_back(other);
                            ceiling.left -= other.cant;
                        });
    return ceiling;
}

std::string teamProductionTotals(const Reader& db, const Query& rows)
{
    std::map<int, Number> byPhase;
    db.forEach<Pontaj>(rows, [&](const Pontaj& row) { byPhase[row.faza] += row.cant; });
    return totalLine("Total Uzina:", byPhase[1], 8) + "\n" + totalLine("Total Finisare:", byPhase[2], 8);
}

std::string teamHoursTotals(const Reader& db, const Query& rows)
{
    Number production, overhead;
    db.forEach<Oreform>(rows, [&](const Oreform& row) {
        production += row.oprod;
        overhead += row.oreg;
    });
    return totalLine("Ore productie:", production, 5) + "\n" + totalLine("Ore regie:", overhead, 9);
}

} // namespace brv::production
