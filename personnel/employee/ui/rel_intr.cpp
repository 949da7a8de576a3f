/*
 * Shows a window that lists employees and, for the current one, the persons who used to be in
 * their care, and takes a chosen person back into care. Arriving at an employee loads the former
 * dependants and selects the first. The button, a double click and Enter all lead to
 * takeBackSelected, which updates the database and rereads the row.
 */
#include "frame/ui/paged_forms.h"
#include "personnel/employee/dependants.h"
#include "personnel/employee/ui/pages.h"
#include "personnel/ui/windows.h"
#include "personnel/workplaces.h"

namespace brv {
namespace {

class FormerDependantsWindow : public tavro_form_2paginis {
public:
    FormerDependantsWindow()
        : tavro_form_2paginis(Sal::table(), orderBy("nume, prenume").only("nume, prenume, locm, cm, functia"),
                              "frmRelIntr", "Reluare persoane in intretinere")
    {
        cedit = cnou = csterge = arerefresh = false;
        const auto takeBack = [this] { takeBackSelected(); };
        const std::vector<Column> people = {
            Column("Nume", [this](int i) { return fullName(former[i]); }).chars(40),
            {"CNP", "cnp"},
        };
        const Controls entry = {
            text("Angajat", Source(Kind::Text, [this] { return fullName(employee); })).bold().grows(),
            label("Persoane care au fost intretinute"),
            grid(&former, people)
                .named("lstFosti")
                .current(&selected)
                .onDoubleClick(takeBack)
                .onEnter(takeBack),
        };
        entryButtons = {
            button("Trece la intretinere", takeBack).isDefault().enabledWhen([this] {
                return !former.empty();
            }),
        };
        const std::vector<Column> columns = {
            Column("Nume", [this](int i) { return fullName(listedRow<Sal>(i)); }).chars(34),
            Column("Loc de munca", [this](int i) { return workplaces[listedRow<Sal>(i).locm].denloc; })
                .chars(24),
            {"CM", "cm"},
            {"Functia", "functia"},
        };
        pages(entry, columns, {"Nume", "nume"});
    }

private:
    void returned() override
    {
        if (hasRow())
            reread();
    }

    bool isEntryEnabled() const override { return hasRow(); }

    // Keeps the rule that takeBackSelected relies on: selected is -1 when the list is empty,
    // otherwise it starts at the first line.
    void arrived() override
    {
        former = formerDependants(capp.db(), employee.coda);
        selected = former.empty() ? -1 : 0;
    }

    void takeBackSelected()
    {
        // The button is disabled for an empty list, but a double click or Enter in the grid
        // arrives here without that check.
        if (selected < 0)
            return;
        // Before "::" the language looks up only namespaces and types, so employee:: names the
        // namespace here, although the class has a member called employee.
        takeBackIntoCare(capp.db(), employee.coda, former[selected].codp, employee::deductionCoefficient);
        reread();
    }

    // Bound once, when the window is constructed, to the object that holds the current row.
    const Sal& employee = currentRow<Sal>();
    const Workplaces workplaces{capp.db()};
    std::vector<Sal2> former;
    int selected = -1;
};

} // namespace

void rel_intr()
{
    capp.show(std::make_unique<FormerDependantsWindow>());
}

} // namespace brv
