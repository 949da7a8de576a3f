#include "reports/costs/cost_centres.h"

#include "platform/text.h"
#include "tables/calendar.h"
#include "tables/months.h"
#include "tables/organisation.h"

#include <set>

namespace brv {
namespace {

std::set<int> workplacesOf(const Reader& db, const std::set<int>& branches)
{
    std::set<int> workplaces;
    for (const Locf& link : db.select<Locf>())
        if (branches.contains(link.codf))
            workplaces.insert(link.codl);
    return workplaces;
}

} // namespace

std::optional<std::vector<Arhiva1>> rowsOfCentres(const Reader& db, const CostSelection& selection)
{
    std::set<int> codes(selection.codes.begin(), selection.codes.end());
    if (selection.kind == CentreKind::Branch)
        codes = workplacesOf(db, codes);
    if (codes.empty())
        return std::nullopt;

    std::vector<Arhiva1> rows;
    db.forEach<Arhiva1>(inMonth(selection.month).orderBy("nume, prenume"), [&](const Arhiva1& row) {
        if (selection.kind == CentreKind::District ? row.co_platit > 0 && codes.contains(row.co_platit)
                                                   : codes.contains(row.locm))
            rows.push_back(row);
    });
    return rows;
}

std::string monthLabel(const Reader& db, Month month)
{
    return cat(padRight(monthName(db, month.month), 11), month.year);
}

} // namespace brv
