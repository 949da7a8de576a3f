#include "frame/ui/form.h"
#include "inputs/timesheet/monthly_sum.h"
#include "inputs/ui/windows.h"

namespace brv {
namespace {

class OtherTicketsDialog : public form_modal {
public:
    OtherTicketsDialog() : form_modal("frmAlteTic", "Alte Tichete")
    {
        layOut({
            text("Valoare", &value).mask("9999999.99"),
            buttons({button("Seteaza", [this] { timesheet::setOtherTickets(capp, user(), value); }),
                     exitButton()}),
        });
    }

private:
    Number value;
};

} // namespace

void altetic()
{
    OtherTicketsDialog().run();
}

} // namespace brv
