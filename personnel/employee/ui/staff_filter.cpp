/*
 * Offers three optional criteria for the list of contracts and applies the ticked ones to a query.
 * The controls write straight into the members through pointers, so the filter must outlive its
 * page. The value boxes open only when ticked.
 */
#include "personnel/employee/ui/staff_filter.h"

#include "frame/ui/capp.h"
#include "tables/locm.h"

namespace brv::employee {

Controls StaffFilter::controls()
{
    Choices workplaces, groups;
    for (const Locm& one : capp.db().select<Locm>(orderBy("locm")))
        workplaces.push_back({cat(one.locm, "  ", one.denloc, "  (", one.tip, ")"), one.locm});
    for (const std::vector<Value>& one : capp.db().distinct(Sal::table(), "gr"))
        groups.push_back({one.front().text(), one.front()});
    const Choices kinds = {{"Carti de munca", "CM"}, {"Prestari servicii", "PS"}, {"Cumul Functii", "CF"}};

    const std::vector<Controls> criteria = {
        {check("Loc de munca", &byWorkplace).named("chkLocm"),
         combo("", &workplace, workplaces).named("cboLocm").chars(50).enabledWhen([this] {
             return byWorkplace;
         })},
        {check("CM/PS", &byKind),
         options("", &kind, kinds).named("optTip").horizontal().enabledWhen([this] { return byKind; })},
        {check("Grupa de munca", &byGroup),
         combo("", &workGroup, groups).named("cboGrupa").chars(6).enabledWhen([this] { return byGroup; })},
    };
    return {group("Se afiseaza numai contractele cu", {matrix(criteria)})};
}

// A contract without a kind leaves the earlier choice standing, so that the options always have
// one selected.
void StaffFilter::presetFrom(const Sal& contract)
{
    workplace = contract.locm;
    workGroup = contract.gr;
    if (!contract.cm.empty())
        kind = contract.cm;
}

// Unticked values are ignored: with workplace 12 and kind "PS" ticked, the query gains those two
// conditions and none on gr. Without ticks it returns unchanged.
Query StaffFilter::narrow(Query rows) const
{
    if (byWorkplace)
        rows = rows.is("locm", workplace);
    if (byKind)
        rows = rows.is("cm", kind);
    if (byGroup)
        rows = rows.is("gr", workGroup);
    return rows;
}

} // namespace brv::employee
