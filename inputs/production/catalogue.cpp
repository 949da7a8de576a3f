/*
 * Loads products, teams, orders and phases into maps when constructed and answers lookups from
 * memory afterwards. The references and pointers it returns lead into those maps, so they must not
 * outlive the catalogue.
 */
#include "inputs/production/catalogue.h"

namespace brv::production {
namespace {

template <typename Row>
std::map<std::string, Row> byCode(const Reader& db)
{
    std::map<std::string, Row> rows;
    // try_emplace leaves an existing entry alone, which is how the first row of a repeated code
    // wins.
    db.forEach<Row>({}, [&](const Row& row) { rows.try_emplace(row.cod, row); });
    return rows;
}

template <typename Row>
const Row& orBlank(const std::map<std::string, Row>& rows, const std::string& code)
{
    // Static, so that the reference returned for an unknown code stays valid after the call.
    static const Row blank;
    const auto found = rows.find(code);
    return found == rows.end() ? blank : found->second;
}

} // namespace

Query datedIn(Month month)
{
    return where("data BETWEEN ? AND ?", month.first(), month.last());
}

Catalogue::Catalogue(const Reader& db, int mode)
    : mode(mode), products(byCode<Produse>(db)), teams(byCode<Formatii>(db)), orders(byCode<Comenzi>(db))
{
    db.forEach<Faze>({}, [&](const Faze& row) { phases[{row.cod, row.nr}] = row; });
}

const Produse& Catalogue::product(const std::string& code) const
{
    return orBlank(products, code);
}

const Formatii& Catalogue::team(const std::string& code) const
{
    return orBlank(teams, code);
}

const Comenzi& Catalogue::order(const std::string& code) const
{
    return orBlank(orders, code);
}

const Faze* Catalogue::phase(const std::string& product, int number) const
{
    const auto found = phases.find({product, number});
    return found == phases.end() ? nullptr : &found->second;
}

std::vector<Faze> Catalogue::phasesOf(const std::string& product) const
{
    std::vector<Faze> found;
    // The map is sorted by code and then by number, so a product's phases lie side by side. For
    // phases 10 and 20 the walk starts at 10 and stops at the next product's first entry.
    for (auto at = phases.lower_bound({product, 0}); at != phases.end() && at->second.cod == product; ++at)
        found.push_back(at->second);
    return found;
}

const std::string& Catalogue::productOf(const Pontaje& row) const
{
    // In Orders mode `codp` holds an order's code; an unknown order gives a blank row's product
    // code.
    return mode == Orders ? order(row.codp).codprod : row.codp;
}

} // namespace brv::production
