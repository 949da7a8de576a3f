#include "reports/lists/list_rows.h"

#include "tables/calendar.h"
#include "tables/periods.h"

namespace brv {

Locm ArchivedWorkplaces::operator[](int code) const
{
    const Locm* found = known.find(code);
    return found ? *found : Locm{.locm = code, .denloc = cat("Loc de munca ", code)};
}

Query atChosenWorkplace(const Query& rows, const ListRequest& request)
{
    return request.allWorkplaces ? rows : rows.where("locm = ?", request.locm);
}

Report reportFor(const Office& office, std::string layout, Month first, Month last)
{
    const std::string from = monthText(office.db(), first);
    Report report{std::move(layout)};
    report.first = first;
    report.last = last;
    report.values.set("perioada", first == last ? from : cat(from, " - ", monthText(office.db(), last)))
        .set("moneda", last < denomination ? "lei vechi" : "lei");
    return report;
}

Report inLayout(Report report, std::string layout)
{
    report.layout = std::move(layout);
    return report;
}

} // namespace brv
