#include "reports/lists/list_choices.h"

#include "frame/codes.h"
#include "platform/text.h"
#include "reports/lists/list_rows.h"
#include "tables/months.h"
#include "tables/other_incomes.h"

#include <algorithm>
#include <set>

namespace brv {
namespace {

using Offer = ListKind::Offer;

std::vector<int> yearsWithIncome(const Reader& db, const std::vector<Month>& archived)
{
    std::set<int> years;
    for (const Month month : archived)
        years.insert(month.year);
    for (const auto& day : db.distinct(Alteven::table(), "data", where("data IS NOT NULL")))
        years.insert(day.front().date().year());
    return {years.begin(), years.end()};
}

template <typename T>
T wantedOrLast(const std::vector<T>& listed, T wanted)
{
    return listed.empty() || std::ranges::count(listed, wanted) ? wanted : listed.back();
}

bool suits(const Locm& workplace, Offer offer)
{
    const bool employs = workplace.tip == "CM" || workplace.tip == "CF";
    switch (offer) {
    case Offer::Inverse: return employs && workplace.fel_calc == "I";
    case Offer::Direct: return employs && workplace.fel_calc == "D";
    case Offer::Services: return workplace.tip == "PS";
    default: return true;
    }
}

Query rowsBehind(Offer offer, Month month)
{
    if (offer == Offer::OfAnyMonth)
        return {};
    return offer == Offer::WithEmployees ? inMonth(month).where("cm <> 'PS'") : inMonth(month);
}

} // namespace

ListChoices::ListChoices(const Office& office, int kind)
    : office(office), archived(archivedMonths(office.db())),
      fiscalYears(yearsWithIncome(office.db(), archived))
{
    schimbtip(kind);
}

void ListChoices::schimbtip(int kind)
{
    current = &listKind(kind);
    request.month = wantedOrLast(archived, office.month);
    request.lastMonth = archived.empty() ? request.month : archived.back();
    request.year = wantedOrLast(fiscalYears, office.month.year);
    if (current->months == ListKind::Months::WholeArchive && !archived.empty())
        request.month = archived.front();

    if (current->all == ListKind::All::Ticked || current->all == ListKind::All::Unticked)
        request.allWorkplaces = current->all == ListKind::All::Ticked;
    if (current->workplaces != Offer::None) {
        offer = current->workplaces;
        listWorkplaces();
    }
    chooseWorkplace(0);
}

void ListChoices::chooseMonth(Month month)
{
    request.month = month;
    // The person whose history is wanted must not change with its first month.
    if (offer == Offer::None || offer == Offer::OfAnyMonth)
        return;
    listWorkplaces();
    chooseWorkplace(0);
}

void ListChoices::chooseWorkplace(std::size_t place)
{
    const Workplace chosen = place < offered.size() ? offered[place] : Workplace();
    chosenWorkplace = place;
    request.locm = chosen.locm;
    request.denloc = chosen.denloc;
    listPersons();
}

void ListChoices::choosePerson(std::size_t place)
{
    const Person chosen = place < people.size() ? people[place] : Person();
    chosenPerson = place;
    request.coda = chosen.coda;
    request.cnp = chosen.cnp;
}

void ListChoices::tickAllWorkplaces(bool ticked)
{
    request.allWorkplaces = ticked;
    listPersons();
}

bool ListChoices::workplaceCanBeChosen() const
{
    return current->workplaces != Offer::None &&
           (current->all == ListKind::All::Disabled || !request.allWorkplaces);
}

void ListChoices::listWorkplaces()
{
    const ArchivedWorkplaces known(office.db());
    offered.clear();
    for (const int code : codesIn(office.db(), Arhiva1::table(), "locm", rowsBehind(offer, request.month)))
        if (const Locm workplace = known[code]; suits(workplace, offer))
            offered.push_back({code, workplace.denloc});
    std::ranges::stable_sort(
        offered, [](const Workplace& a, const Workplace& b) { return collate(a.denloc, b.denloc) < 0; });
}

void ListChoices::listPersons()
{
    if (current->person == ListKind::Person::None)
        return;
    const bool withCnp = current->person == ListKind::Person::ContractAndCnp;
    const char* fields = withCnp ? "nume, prenume, coda, cnp" : "nume, prenume, coda";
    people.clear();
    for (const auto& row :
         office.db().distinct(Arhiva1::table(), fields, atChosenWorkplace(orderBy(fields), request)))
        people.push_back({trim(cat(row[0], " ", row[1])), row[2].toInt(), withCnp ? row[3].text() : ""});
    choosePerson(0);
}

} // namespace brv
