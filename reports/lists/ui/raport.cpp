#include "frame/ui/form.h"
#include "reports/lists/list_choices.h"
#include "reports/ui/windows.h"
#include "tables/calendar.h"

#include <algorithm>

namespace brv {
namespace {

using Months = ListKind::Months;

constexpr int listWidth = 38;

Source chosenBy(std::function<Value()> get, std::function<void(int)> choose)
{
    return {Kind::Int, std::move(get), [choose](const Value& code) { choose(code.toInt()); }};
}

/// Entries whose code is their place.
template <typename Items, typename Caption>
Choices byPlace(const Items& items, Caption caption, int firstPlace = 0)
{
    Choices entries;
    for (const auto& item : items)
        entries.push_back({std::string(item.*caption), firstPlace++});
    return entries;
}

class ListsDialog : public form_modal {
public:
    explicit ListsDialog(int kind) : form_modal("frmListe", "Liste"), choices(capp, kind)
    {
        Controls items = selection();
        for (const Control& setting : settings())
            items.push_back(setting);
        items.push_back(stretch());
        items.push_back(buttons({
            button("Setari declaratii", [] { capp.doform("dirdisc"); }).named("cmdSave").visibleWhen([this] {
                return choices.kind().usesExportFolder();
            }),
            button("Corect", [this] { runList(capp, user(), choices.kind(), request); })
                .named("cmdAdd")
                .isDefault(),
            exitButton().named("cmdOut"),
        }));
        layOut(items);
    }

private:
    bool months(std::initializer_list<Months> kinds) const
    {
        return std::ranges::count(kinds, choices.kind().months) > 0;
    }

    Controls selection()
    {
        Choices archived, years;
        const MonthNames names(capp.db());
        for (const Month month : choices.months())
            archived.push_back({names.of(month), month.serial()});
        for (const int year : choices.years())
            years.push_back({cat(year), year});
        const auto takesRange = [this] { return months({Months::WholeArchive, Months::FromWorkingMonth}); };

        const Source kind = chosenBy([this] { return &choices.kind() - listKinds().data() + 1; },
                                     [this](int number) { choices.schimbtip(number); });
        const Source first = chosenBy([this] { return request.month.serial(); },
                                      [this](int month) { choices.chooseMonth(Month::fromSerial(month)); });
        const Source last = chosenBy([this] { return request.lastMonth.serial(); },
                                     [this](int month) { request.lastMonth = Month::fromSerial(month); });
        return {
            combo("Lista", kind, byPlace(listKinds(), &ListKind::caption, 1))
                .named("cboTip")
                .chars(listWidth),
            combo("Din luna", first, archived)
                .named("cboAn")
                .chars(16)
                .caption([=] { return takesRange() ? "Din luna" : "Luna"; })
                .enabledWhen([this] {
                    return !months({Months::Fixed, Months::Year});
                }),
            combo("Pana in luna", last, archived).named("cboAn2").chars(16).visibleWhen(takesRange),
            combo("Anul", &request.year, years).named("cboAn1").chars(16).visibleWhen([this] {
                return months({Months::Year});
            }),
            workplace(),
            combo("Nume",
                  chosenBy([this] { return choices.personPlace(); },
                           [this](int place) { choices.choosePerson(place); }),
                  [this] { return byPlace(choices.persons(), &ListChoices::Person::name); })
                .named("cboNume")
                .chars(listWidth)
                .enabledWhen([this] { return choices.kind().person != ListKind::Person::None; }),
        };
    }

    Control workplace()
    {
        const Source all(
            Kind::Flag, [this] { return request.allWorkplaces; },
            [this](const Value& ticked) { choices.tickAllWorkplaces(ticked.flag()); });
        return row({
            combo("Locul de munca",
                  chosenBy([this] { return choices.workplacePlace(); },
                           [this](int place) { choices.chooseWorkplace(place); }),
                  [this] { return byPlace(choices.workplaces(), &ListChoices::Workplace::denloc); })
                .named("cboLocm")
                .chars(listWidth)
                .enabledWhen([this] { return choices.workplaceCanBeChosen(); }),
            check("Toate", all).named("chkLocm").enabledWhen([this] {
                return choices.kind().all != ListKind::All::Disabled;
            }),
        });
    }

    /// A group for each different pair of options; all of them keep the one choice.
    Controls optionGroups()
    {
        std::vector<ListKind::Options> sets;
        Controls groups;
        for (const ListKind& kind : listKinds()) {
            const ListKind::Options set = kind.options;
            if (set.heading.empty() || std::ranges::count(sets, set))
                continue;
            sets.push_back(set);
            groups.push_back(options(std::string(set.heading), &request.option,
                                     {{std::string(set.first), 1}, {std::string(set.second), 2}})
                                 .horizontal()
                                 .visibleWhen([this, set] { return choices.kind().options == set; }));
        }
        return groups;
    }

    Controls settings()
    {
        const Source period = chosenBy([this] { return int(request.period); },
                                       [this](int chosen) { request.period = PaymentPeriod(chosen); });
        Controls items = optionGroups();
        items.push_back(options("Perioada", period,
                                {{"Lunara", 1}, {"Trimestriala", 2}, {"Semestriala", 3}, {"Anuala", 4}})
                            .named("opgVir")
                            .horizontal()
                            .visibleWhen([this] { return choices.kind().asksPeriod; }));
        items.push_back(check("", &request.extra)
                            .named("chkCosturi")
                            .caption([this] { return std::string(choices.kind().extra); })
                            .visibleWhen([this] { return !choices.kind().extra.empty(); }));
        items.push_back(check("Copiere pe discheta", &request.copy).named("chkDisk").visibleWhen([this] {
            return choices.kind().copiesFiles;
        }));
        return items;
    }

    ListChoices choices;
    ListRequest& request = choices.request;
};

} // namespace

void raport(const std::string& kind)
{
    ListsDialog(Number::leading(kind).toInt()).run();
}

} // namespace brv
