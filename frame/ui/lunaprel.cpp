#include "frame/ui/form.h"
#include "frame/ui/windows.h"
#include "frame/working_month.h"

namespace brv {
namespace {

class WorkingMonthDialog : public form_modal {
public:
    WorkingMonthDialog() : form_modal("frmLunaPrel", "Luna prelucrata")
    {
        layOut({
            combo("Luna", &chosen.month, monthChoices()).grows(),
            combo("Anul", &chosen.year, yearChoices()).grows(),
            buttons({button("Corect", [this] { apply(); }).isDefault(), exitButton()}),
        });
    }

private:
    void apply()
    {
        chooseWorkingMonth(capp, user(), chosen);
        capp.refa();
        accept();
    }

    Month chosen = capp.month;
};

} // namespace

void lunaprel()
{
    WorkingMonthDialog().run();
}

} // namespace brv
