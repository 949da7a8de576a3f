#include "frame/ui/form.h"
#include "inputs/incomes/other_incomes.h"
#include "inputs/incomes/ui/income_windows.h"

namespace brv {
namespace {

class IncomeDialog : public form_modal {
public:
    IncomeDialog(const Alteven& given, int year, IncomeChoices& choices)
        : form_modal("frmEditAlteVen", "Modificare date alte venituri"), income(given), year(year),
          choices(choices)
    {
        if (given.rowid)
            stored = given;
        schimbatip(income);
        edits(income);
        layOut({
            text("Data", "data"),
            combo("Beneficiar", "cnp",
                  [this] { return byCode ? this->choices.personsByCode : this->choices.personsByName; })
                .grows(),
            row({
                options("Lista dupa", &byCode, {{"CNP", true}, {"Nume", false}}).horizontal(),
                stretch(),
                button("Adauga", [this] { editPerson({}); }),
                button("Modifica", [this] { editChosenPerson(); }),
            }),
            combo("Tip venit", "tipv", choices.types).chars(64).grows(),
            kind("Tip plata", "tipp",
                 {{"Plata anticipata", Alteven::advancePayment}, {"Impozit final", Alteven::finalTax}}),
            kind("Tip functie", "tipf",
                 {{"Functia de baza", Alteven::mainFunction}, {"Alta functie", Alteven::otherFunction}}),
            row({
                group("Venit si impozit",
                      {
                          amount("Castig", "castig"),
                          amount("Pierdere", "pierd"),
                          amount("Venit brut", "vb"),
                          amount("Deduceri personale", "ded"),
                          amount("Alte deduceri", "aded"),
                          amount("Baza impozitare", "baza"),
                          amount("Impozit", "imp"),
                      }),
                group("Alte sume",
                      {
                          amount("Dividende distribuite: ", "divid_d"),
                          amount("Dividende platite", "divid_p"),
                          amount("Venit natura:", "vb_natura"),
                          amount("Garantie:", "garantie"),
                          stretch(),
                      }),
            }),
            buttons({button("Salveaza", [this] { save(); }).isDefault(), exitButton("Abandon")}),
        });
    }

    Alteven income;

private:
    Condition typed(const char* field) const
    {
        return [this, field] { return isTyped(income, field); };
    }

    Control amount(const char* label, const char* field) const
    {
        return text(label, field).enabledWhen(typed(field));
    }

    Control kind(const char* label, const char* field, const Choices& kinds) const
    {
        return options(label, field, kinds).horizontal().enabledWhen(typed(field));
    }

    // A tax typed by hand stays until something that it depends on changes.
    void edited(const std::string& field) override
    {
        if (field == "tipv" || field == "tipf" || field == "tipp" || field == "baza" || field == "castig") {
            schimbatip(income);
            income.imp = proposedTax(income, year);
        }
    }

    void editChosenPerson()
    {
        const auto chosen = choices.persons.find(income.cnp);
        if (chosen == choices.persons.end())
            return;
        if (chosen->second.isEmployee)
            throw Refusal("Nu se poate modifica numele pentru angajatii preluati din personal!");
        editPerson(Beneficiary(chosen->second));
    }

    void editPerson(const Beneficiary& person)
    {
        const auto cnp = altevenc(person);
        if (!cnp)
            return;
        choices.readPersons();
        income.cnp = *cnp;
        // The stored income has followed its beneficiary to the new code.
        if (stored && !person.cnp.empty() && stored->cnp == person.cnp)
            stored->cnp = *cnp;
    }

    void save()
    {
        saveIncome(capp.db(), income, stored);
        accept();
    }

    const int year;
    IncomeChoices& choices;
    std::optional<Alteven> stored;
    bool byCode = false;
};

} // namespace

std::optional<RowId> altevenm(const Alteven& income, int year, IncomeChoices& choices)
{
    IncomeDialog dialog(income, year, choices);
    return dialog.run() ? std::optional(dialog.income.rowid) : std::nullopt;
}

} // namespace brv
