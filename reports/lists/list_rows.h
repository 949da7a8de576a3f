#pragma once

#include "frame/printing.h"
#include "personnel/workplaces.h"
#include "reports/lists/list_request.h"
#include "tables/arhiva.h"
#include "tables/locm.h"

// What the lists of the dialog share: their selections, their headings and the names of workplaces.
namespace brv {

/// Every workplace that an archive row may name, also one that was removed since.
class ArchivedWorkplaces {
public:
    explicit ArchivedWorkplaces(const Reader& db) : known(db, Workplaces::Included) {}

    /// A code that nothing is known of stands for its own name.
    Locm operator[](int code) const;

private:
    Workplaces known;
};

/// Narrows rows that have `locm` to the chosen workplace, unless "Toate" is ticked.
Query atChosenWorkplace(const Query& rows, const ListRequest& request);

/// An empty report whose layout can name `perioada` ("Martie 2025", or "Ianuarie 2025 - Martie
/// 2025") and `moneda`.
Report reportFor(const Office& office, std::string layout, Month first, Month last);
inline Report reportFor(const Office& office, std::string layout, Month month)
{
    return reportFor(office, std::move(layout), month, month);
}

/// The same report for another layout.
Report inLayout(Report report, std::string layout);

/// The rows of `sal` or of `arhiva1`, each with the name of its workplace, `denloc`.
template <TableRow Contract>
std::vector<Figures> contractRows(const Reader& db, const Query& query,
                                  const std::function<void(const Contract&, Figures&)>& complete = {})
{
    const ArchivedWorkplaces workplaces(db);
    std::vector<Figures> rows;
    db.forEach<Contract>(query, [&](const Contract& contract) {
        Figures& row = rows.emplace_back(contract).set("denloc", workplaces[contract.locm].denloc);
        if (complete)
            complete(contract, row);
    });
    return rows;
}

} // namespace brv
