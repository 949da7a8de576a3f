#include "inputs/production/ui/production_choices.h"

#include "frame/ui/capp.h"
#include "platform/text.h"

#include <algorithm>

namespace brv::production {
namespace {

std::string sideBySide(const std::vector<std::string>& columns)
{
    return join(columns, "  -  ");
}

template <typename Row>
void listByCodeAndName(Choices& byCode, Choices& byName)
{
    byCode = byName = {};
    capp.db().forEach<Row>(orderBy("cod"), [&](const Row& row) {
        byCode.push_back({sideBySide({row.cod, row.nume}), row.cod});
    });
    capp.db().forEach<Row>(orderBy("nume"), [&](const Row& row) {
        byName.push_back({sideBySide({row.nume, row.cod}), row.cod});
    });
}

} // namespace

Lookups::Lookups()
{
    catchUp();
}

void Lookups::catchUp()
{
    const Reader& db = capp.db();
    if (revision == db.revision())
        return;
    revision = db.revision();
    catalogue.emplace(db, capp.pontaj);
    staff.emplace(db);
    listByCodeAndName<Produse>(productsByCode, productsByName);
    listByCodeAndName<Formatii>(teamsByCode, teamsByName);
    orders.clear();
    db.forEach<Comenzi>(orderBy("codprod"), [&](const Comenzi& order) {
        if (const Produse& product = catalogue->product(order.codprod); product.rowid)
            orders.push_back({sideBySide({product.cod, product.nume, order.data.text(), order.part,
                                          Number(order.cant).text()}),
                              order.cod});
    });
}

Choices Lookups::workers(bool inDetail) const
{
    Choices names;
    for (const Worker& worker : staff->byName())
        names.push_back(
            {inDetail ? sideBySide({worker.name, cat("marca ", worker.marca), cat("loc ", worker.locm)})
                      : worker.name,
             worker.coda});
    return names;
}

Choices valuesIn(const Table& table, std::string_view field)
{
    Choices values;
    for (const std::vector<Value>& row : capp.db().distinct(table, field))
        values.push_back({row.front().text(), row.front()});
    return values;
}

Value offered(const Choices& choices, const Value& wanted, bool orLast)
{
    if (choices.empty() || std::ranges::count(choices, wanted, &Choice::code) > 0)
        return wanted;
    return (orLast ? choices.back() : choices.front()).code;
}

} // namespace brv::production
