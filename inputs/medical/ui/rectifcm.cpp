/*
 * Marks the certificates of one chosen month as initial or as rectifying. The two choices live in
 * members bound to the controls, and nothing is written until the button passes them to markMonth.
 */
#include "frame/ui/form.h"
#include "inputs/medical/reporting.h"
#include "inputs/ui/windows.h"
#include "platform/text.h"
#include "tables/calendar.h"

namespace brv {
namespace {

class RectificationDialog : public form_modal {
public:
    RectificationDialog() : form_modal("frmAutRectif", "Setare Certificate Medicale")
    {
        Choices months;
        const MonthNames names(capp.db());
        // The combo holds each month as its serial number. The loop leaves `chosen` on the last
        // month returned; with no months it stays 0, which keeps the button closed.
        for (const Month month : medical::monthsWithCertificates(capp.db())) {
            months.push_back({cat(padRight(names[month.month], 11), month.year), month.serial()});
            chosen = month.serial();
        }
        const auto mark = [this] { medical::markMonth(capp.db(), Month::fromSerial(chosen), rectifying); };
        layOut({
            combo("Luna", &chosen, months),
            options("Tip rectificative", &rectifying, {{"Initiale", false}, {"Rectificative (M)", true}})
                .horizontal(),
            buttons({button("Seteaza", mark).enabledWhen([this] { return chosen != 0; }), exitButton()}),
        });
    }

private:
    int chosen = 0;
    bool rectifying = false;
};

} // namespace

void rectifcm()
{
    RectificationDialog().run();
}

} // namespace brv
