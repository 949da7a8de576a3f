#include "frame/ui/form.h"
#include "inputs/incomes/other_incomes.h"
#include "inputs/incomes/ui/income_windows.h"
#include "inputs/ui/windows.h"
#include "platform/text.h"

#include <algorithm>

namespace brv {
namespace {

template <typename T>
std::optional<T> onlyIf(bool wanted, const T& value)
{
    return wanted ? std::optional(value) : std::nullopt;
}

class IncomeList : public form_modal {
public:
    IncomeList() : form_modal("frmAlteVenituri205", "Alte venituri D205", Frame::Maximised)
    {
        if (!choices.types.empty())
            type = choices.types.front().code.text();
        chooseKnownPerson();
        filtreaza();
        const auto hasRow = [this] { return current() != nullptr; };
        layOut({
            group("Filtre", filters()),
            grid(&incomes, columns())
                .named("venituri")
                .current(&place)
                .lines(12)
                .grows()
                .onDoubleClick([this] { change(); }),
            row({
                button("Adauga", [this] { add(); }),
                button("Modifica", [this] { change(); }).enabledWhen(hasRow),
                button("Sterge", [this] { remove(); }).enabledWhen(hasRow),
                stretch(),
                exitButton("OK").isDefault(),
            }),
        });
    }

private:
    enum Search { Everybody, ByCode, ByName };

    Controls filters()
    {
        const auto filter = [this] { filtreaza(); };
        return {
            row({
                check("An", &byYear).onChange([this] {
                    yearIsOpen = byYear;
                    filtreaza();
                }),
                spinner("", &year)
                    .named("anul")
                    .range(2012, 2100)
                    .enabledWhen([this] { return yearIsOpen; })
                    .onChange(filter),
                check("Luna", &byMonth).onChange(filter),
                spinner("", &month)
                    .named("luna")
                    .range(1, 12)
                    .enabledWhen([this] { return byMonth; })
                    .onChange(filter),
                check("Tip venit", &byType).onChange(filter),
                combo("", &type, choices.types)
                    .named("tipv")
                    .chars(64)
                    .enabledWhen([this] { return byType; })
                    .onChange(filter),
                stretch(),
            }),
            row({
                options("", &search,
                        {{"toti platitorii", int(Everybody)},
                         {"cauta CNP", int(ByCode)},
                         {"cauta nume", int(ByName)}})
                    .horizontal()
                    .onChange(filter),
                combo("", &cnp,
                      [this] { return search == ByCode ? choices.personsByCode : choices.personsByName; })
                    .named("persoana")
                    .chars(56)
                    .enabledWhen([this] { return search != Everybody; })
                    .onChange(filter),
                stretch(),
            }),
        };
    }

    std::vector<Column> columns()
    {
        std::vector<Column> shown = {
            {"Data", "data"},
            Column("Nume (CNP)", [this](int row) { return nameOf(incomes[row]); }).chars(40),
            {"Tip", "tipv"},
            Column("Imp.final",
                   [this](int row) { return incomes[row].tipp == Alteven::advancePayment ? "Nu" : "Da"; })
                .chars(3),
            Column("Funct.baza",
                   [this](int row) { return incomes[row].tipf == Alteven::otherFunction ? "Nu" : "Da"; })
                .chars(3),
        };
        for (const Column& amount : {Column("Baza", "baza"),
                                     {"Impozit", "imp"},
                                     {"Castig", "castig"},
                                     {"Pierdere", "pierd"},
                                     {"Venit brut", "vb"},
                                     {"Ded.person.", "ded"},
                                     {"Alte deduc.", "aded"},
                                     {"Divid. distrib.", "divid_d"},
                                     {"Divid. pl.", "divid_p"}})
            shown.push_back(amount.chars(9));
        return shown;
    }

    std::string nameOf(const Alteven& income) const
    {
        const auto person = choices.persons.find(income.cnp);
        return person == choices.persons.end() ? "" : person->second.nameAndCode();
    }

    const Alteven* current() const
    {
        return place >= 0 && place < std::ssize(incomes) ? &incomes[place] : nullptr;
    }

    void chooseKnownPerson()
    {
        if (!choices.persons.contains(cnp) && !choices.persons.empty())
            cnp = choices.personsByName.front().code.text();
    }

    /// Ends on the income with that key, or else on the first.
    void filtreaza(RowId wanted = 0)
    {
        incomes = otherIncomes(capp.db(), {onlyIf(byYear, year), onlyIf(byMonth, month), onlyIf(byType, type),
                                           onlyIf(search != Everybody, cnp)});
        const auto found = std::ranges::find(incomes, wanted, &Alteven::rowid);
        place = found == incomes.end() ? 0 : static_cast<int>(found - incomes.begin());
    }

    void add() { edit(current() ? incomeLike(*current()) : firstIncome(capp.month, cnp)); }

    void change()
    {
        if (current())
            edit(*current());
    }

    // Read again even after "Abandon": a beneficiary is stored at once.
    void edit(const Alteven& income)
    {
        const RowId before = current() ? current()->rowid : 0;
        const RowId after = altevenm(income, year, choices).value_or(before);
        chooseKnownPerson();
        filtreaza(after);
    }

    void remove()
    {
        if (!user().ask("Doriti sa stergeti aceasta inregistrare ?",
                        msg::question + msg::yesNo + msg::secondIsDefault))
            return;
        deleteIncome(capp.db(), *current());
        incomes.erase(incomes.begin() + place);
        place = std::min(place, static_cast<int>(incomes.size()) - 1);
    }

    IncomeChoices choices;
    std::vector<Alteven> incomes;
    int place = 0;

    bool byYear = false, byMonth = false, byType = false;
    /// At first the year can be typed without filtering by it, since it also sets the tax on dividends.
    bool yearIsOpen = true;
    int year = capp.month.year, month = capp.month.month, search = Everybody;
    std::string type, cnp;
};

} // namespace

IncomeChoices::IncomeChoices()
{
    for (const Tipaven& type : capp.db().select<Tipaven>())
        types.push_back({type.title(), type.cod});
    readPersons();
}

void IncomeChoices::readPersons()
{
    persons = knownBeneficiaries(capp.db());
    personsByCode.clear();
    personsByName.clear();
    for (const auto& [cnp, person] : persons) {
        personsByCode.push_back({person.codeAndName(), cnp});
        personsByName.push_back({person.nameAndCode(), cnp});
    }
    std::ranges::stable_sort(personsByName,
                             [](const Choice& a, const Choice& b) { return collate(a.text, b.text) < 0; });
}

void alteven()
{
    IncomeList().run();
}

} // namespace brv
