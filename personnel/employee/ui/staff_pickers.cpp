/*
 * Runs two modal lists of contracts: one rehires deleted employees or removes them for good, the
 * other picks an employee whose code is returned to the caller. The shared base reads the rows,
 * draws the grid and ties the buttons to the selected line; each dialog supplies its query and
 * actions. An action that changes the database must call read() afterwards, because the list is a
 * copy held in memory. The two entry functions refuse before opening a dialog that would have
 * nothing to show.
 */
#include "personnel/employee/ui/staff_pickers.h"

#include "frame/ui/form.h"
#include "personnel/employee/employment.h"
#include "personnel/ui/windows.h"
#include "personnel/workplaces.h"

namespace brv {
namespace {

/// A list of contracts, and buttons that act on the selected one.
class StaffPicker : public form_modal {
protected:
    // Only these columns are read, so a new grid column or an action that needs another field must
    // add it to the list.
    StaffPicker(const std::string& caption, const Query& contracts)
        : form_modal("frmReangaj", caption),
          query(contracts.only("coda, nume, prenume, marca, locm, functia"))
    {
        read();
    }

    /// A double click on a line presses the first of the buttons.
    void offer(const std::vector<std::pair<std::string, Action>>& actions, Controls remarks = {})
    {
        // Guards every action, since selectedPerson() indexes without a check. The double click
        // needs it as well, because it does not pass through the button and its enabling.
        const auto hasSelection = [this] { return selected >= 0 && selected < std::ssize(people); };
        // Takes a copy of the action, as the list passed in is gone when the click comes. The list
        // must have at least one entry.
        const auto first = [=, action = actions.front().second] {
            if (hasSelection())
                action();
        };
        const std::vector<Column> columns = {
            Column("Nume", [this](int i) { return fullName(people[i]); }).chars(34),
            {"Marca", "marca"},
            Column("Loc de munca", [this](int i) { return workplaces[people[i].locm].denloc; }).chars(24),
            {"Functia", "functia"},
        };
        Controls bottom = std::move(remarks);
        bottom.push_back(stretch());
        for (const auto& [caption, action] : actions)
            bottom.push_back(button(caption, action).enabledWhen(hasSelection));
        bottom.push_back(exitButton());
        layOut({
            grid(&people, columns)
                .named("lstPers")
                .lines(14)
                .current(&selected)
                .onDoubleClick(first)
                .onEnter(first),
            row(bottom),
        });
    }

    // Puts the selection back on the first line, or on -1 for an empty list. It replaces the rows,
    // so a reference from selectedPerson() must not be used after it.
    void read()
    {
        people = capp.db().select<Sal>(query);
        selected = people.empty() ? -1 : 0;
    }

    const Sal& selectedPerson() const { return people[selected]; }

private:
    const Query query;
    const Workplaces workplaces{capp.db()};
    std::vector<Sal> people;
    int selected = -1;
};

class RehiringDialog : public StaffPicker {
public:
    RehiringDialog() : StaffPicker("Reangajare persoane", orderBy("nume, prenume").onlyDeleted())
    {
        offer({{"Reangajeaza", [this] { takeBack(); }}, {"Stergere", [this] { remove(); }}});
    }

private:
    void takeBack()
    {
        rehire(capp.db(), selectedPerson().coda);
        read();
    }

    void remove()
    {
        // The second button, No, is the default, so a hasty Enter does not delete anything.
        if (!user().ask("Siguri doriti stergerea definitiva a acestui angajat ?",
                        msg::warning + msg::yesNo + msg::secondIsDefault))
            return;
        removeForGood(capp.db(), capp.soc, selectedPerson().coda);
        read();
    }
};

// Choosing only copies the person into chosen, and the label then names them. A later choice
// replaces the earlier one, and the caller reads the last after run() returns.
class TakeOverDialog : public StaffPicker {
public:
    TakeOverDialog() : StaffPicker("Preluare date personale angajat", {})
    {
        const auto choice = [this] { return chosen.coda ? cat("Ales: ", fullName(chosen)) : ""; };
        offer({{"Prel. angajat", [this] { chosen = selectedPerson(); }}}, {label(choice).bold()});
    }

    Sal chosen;
};

} // namespace

// Refuses while the window named frmPerson is open, so that employees are not rehired or removed
// behind it.
void reangaj()
{
    if (capp.isOpen("frmPerson"))
        throw Refusal("Inchideti fereastra de personal!");
    if (!capp.db().exists<Sal>(Query().onlyDeleted()))
        throw Refusal("Nu sunt angajati stersi in baza de date");
    RehiringDialog().run();
}

// Returns the code of the chosen employee, or 0 if the dialog was left without a choice; callers
// must test for that.
int prel_ang()
{
    if (!capp.db().exists<Sal>())
        throw Refusal("Nu sunt angajati in baza de date");
    TakeOverDialog dialog;
    dialog.run();
    user().note(cat(dialog.chosen.coda));
    return dialog.chosen.coda;
}

} // namespace brv
