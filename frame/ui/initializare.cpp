#include "frame/ui/form.h"
#include "frame/ui/windows.h"
#include "frame/wiping.h"
#include "platform/text.h"

#include <algorithm>

namespace brv {
namespace {

class confirma : public form_modal {
public:
    confirma() : form_modal("frmConfirmInit", "Confirmare Stergere Date")
    {
        layOut({
            label("Confirm ca vreau sa sterg datele selectate."),
            label("Datele NU vor mai putea fi RECUPERATE.").bold(),
            row({label("Cod confirmare : "), label(code).named("cod").bold()}),
            label("Introduceti codul de mai sus pentru confirmare"),
            text("", &typed).named("confirmare").capitals().maxLength(20).grows(),
            buttons({button("Confirm STERGEREA", [this] { confirm(); }), exitButton()}),
        });
    }

private:
    void confirm()
    {
        if (trim(typed) == code)
            return accept();
        user().error("Cod incorect!");
        focus("confirmare");
    }

    const std::string code = confirmationCode();
    std::string typed;
};

class WipingDialog : public form_modal {
public:
    WipingDialog() : form_modal("frmInit", "Initializare date")
    {
        for (const InitFis& table : tables)
            names.push_back({table.nume, table.rowid});
        const auto wiping = [this] { wipeTicked(); };
        layOut({
            row({label("Lista fisiere de unde doriti sa"), label("STERGETI DEFINITIV").bold(),
                 label("datele")}),
            checklist("", &ticked, [this] { return names; }).named("fisiere").lines(16).onDoubleClick(wiping),
            check("Toate", &all).onChange([this] { tickAll(); }),
            buttons({button("Vreau sa STERG DEFINITIV datele de mai sus", wiping), exitButton()}),
        });
    }

private:
    void tickAll()
    {
        ticked.clear();
        if (all)
            std::ranges::transform(names, std::back_inserter(ticked), &Choice::code);
    }

    void wipeTicked()
    {
        std::vector<InitFis> chosen;
        for (const InitFis& table : tables)
            if (std::ranges::count(ticked, Value(table.rowid)))
                chosen.push_back(table);
        if (confirma().run())
            wipe(capp, user(), chosen);
    }

    const std::vector<InitFis> tables = capp.db().select<InitFis>(orderBy("nume"));
    Choices names;
    std::vector<Value> ticked;
    bool all = false;
};

} // namespace

void initializare()
{
    WipingDialog().run();
}

} // namespace brv
