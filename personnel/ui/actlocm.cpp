#include "frame/ui/paged_forms.h"
#include "personnel/ui/windows.h"
#include "personnel/workplaces.h"

namespace brv {
namespace {

bool checkHours(const Value& hours)
{
    return isLawfulWorkingDay(hours.number());
}

class WorkplacesWindow : public tavro_form_2pagini {
public:
    WorkplacesWindow()
        : tavro_form_2pagini(Locm::table(), orderBy("locm"), "frmActLocm", "Actualizare date locuri de munca")
    {
        arerefresh = false;
        const Controls entry = {
            text("Loc de munca", "locm").mask("999"),
            row({
                text("Nr. zile lucratoare / program normal / ore pe zi", "zile").mask("99").chars(3),
                text("/", "pn"),
                text("/", "ore").mask("99").chars(3).validIf(checkHours),
            }),
            text("Denumire", "denloc").capitals().grows(),
            combo("Tip loc [CM/PS]", "tip",
                  {{"CIM - locul de munca de baza", "CM"}, {"fara CIM", "PS"}, {"CIM - alta functie", "CF"}})
                .grows(),
            combo("Fel loc [Tesa/Muncitori]", "fel_loc", {{"Tesa", "T"}, {"Muncitori", "M"}}).grows(),
            combo("Metoda de calcul salarii [D/I] (direct/invers)", "fel_calc",
                  {{"Direct", "D"}, {"Invers", "I"}})
                .grows(),
        };
        pages(entry, {{"Cod", "locm"},
                      {"Zile", "zile"},
                      {"Nume", "denloc"},
                      {"Tip", "tip"},
                      {"Fel", "fel_loc"},
                      {"Metoda", "fel_calc"}});
    }

    bool adauga() override
    {
        if (!tavro_form_2pagini::adauga())
            return false;
        workplace = newWorkplace(capp.db(), capp.zilel);
        refaform();
        return true;
    }

private:
    void storing(Transaction&) override
    {
        if (const auto reason = refusal(workplace))
            throw Refusal(*reason);
    }

    Locm& workplace = currentRow<Locm>();
};

} // namespace

void actlocm()
{
    capp.show(std::make_unique<WorkplacesWindow>());
}

} // namespace brv
