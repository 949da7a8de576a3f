#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "platform/report/document.h"

namespace brv {

/// Where a layout is looked for: the company's folder, its folder under `liste`, `liste` itself,
/// and last the delivered `rapoarte`.
std::optional<Path> findLayout(const Office& office, const std::string& name);

/// Sets the report in its layout. Besides the report's own values every layout can name `firma.*`,
/// `adresa_firma`, `luna_lucru` ("Martie 2025") and `azi`.
Document pagesOf(const Office& office, Report report);

/// Shows the report for printing. A layout that is not found is asked for.
void listeaza(const Office& office, Dialogue& user, Report report);

/// The rows of a query as the rows of a report.
template <TableRow R>
std::vector<Figures> reportRows(std::vector<R> rows)
{
    return {std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end())};
}

} // namespace brv
