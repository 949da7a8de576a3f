/*
 * Builds one toolbar whose buttons act on whichever form is active when they are pressed. A press
 * runs a method of that form under guarded and then calls capp.refa(). The four move buttons also
 * record whether the move ran into the first or the last row. serve turns that record into
 * disabled buttons and then clears it, so it has to run after the move for an end to show.
 */
#include "frame/ui/shell/tavro_toolbar.h"

#include "frame/ui/shell/toolkit.h"
#include "frame/ui/tavro_form.h"

#include <QApplication>

namespace brv {

tavro_toolbar::tavro_toolbar() : QToolBar("Bara cu unelte")
{
    setObjectName("tavro_toolbar");
    setMovable(false);
    addSeparator();
    cmdPrim = mover("top", "Prima inregistrare", &tavro_form::prima);
    cmdPrev = mover("previous", "Inregistrarea anterioara", &tavro_form::anterioara);
    cmdUrm = mover("next", "Urmatoarea inregistrare", &tavro_form::urmatoarea);
    cmdUlt = mover("bottom", "Ultima inregistrare", &tavro_form::ultima);
    addSeparator();
    cmdNou = button("new", "Inregistrare noua", &tavro_form::adauga);
    cmdSterg = button("delete", "Stergere inregistrare", &tavro_form::sterge);
    addSeparator();
    cmdSalv = button("save", "Salvare date", &tavro_form::salveaza);
    cmdUndo = button("undo", "Refacere date initiale", &tavro_form::stergemodificari);
    addSeparator();
    cmdExit = button("close", "Inchidere form", [](tavro_form& form) {
        if (form.queryUnload())
            form.release();
    });
    cmdOut = button("bomba", "Iesire din aplicatie", [](tavro_form&) { capp.iesire(); });
}

QAction* tavro_toolbar::button(const char* icon, const char* tip, std::function<void(tavro_form&)> action)
{
    QAction* made = addAction(picture(icon), tip);
    // The form is looked up at each press and not captured, so no button holds on to a window that
    // has since closed. refa sits inside the same guard, after the action: an action that throws
    // skips it.
    connect(made, &QAction::triggered, this, [action = std::move(action)] {
        tavro_form* form = capp.activeForm();
        if (!form)
            return QApplication::beep();
        guarded([&] {
            action(*form);
            capp.refa();
        });
    });
    return made;
}

QAction* tavro_toolbar::mover(const char* icon, const char* tip, Move (tavro_form::*move)())
{
    return button(icon, tip, [this, move](tavro_form& form) {
        const Move outcome = (form.*move)();
        // Both flags are rewritten by every move: AtLast gives false and true, while Moved and
        // Refused clear both.
        atFirst = outcome == Move::AtFirst;
        atLast = outcome == Move::AtLast;
    });
}

void tavro_toolbar::serve(const tavro_form* form)
{
    setVisible(form && form->toolbars);
    // Without a form the last four states are false, as && stops before the pointer is read.
    const std::pair<QAction*, bool> states[] = {
        {cmdPrim, !atFirst},
        {cmdPrev, !atFirst},
        {cmdUrm, !atLast},
        {cmdUlt, !atLast},
        {cmdNou, form && form->cnou},
        {cmdSterg, form && form->csterge},
        {cmdSalv, form && form->cedit},
        {cmdUndo, form && form->cedit},
    };
    for (const auto& [action, isEnabled] : states)
        action->setEnabled(isEnabled);
    // An end holds for one redraw only: the list, the search and a deletion move the row too.
    atFirst = atLast = false;
}

} // namespace brv
