#include "frame/codes.h"
#include "frame/ui/form.h"
#include "payroll/archive/closing.h"
#include "payroll/archive/ui/month_choice.h"
#include "payroll/ui/windows.h"
#include "tables/arhiva.h"
#include "tables/months.h"

#include <algorithm>
#include <set>

namespace brv {
namespace {

struct MonthList {
    Choices months;
    /// A `serial`; 0 is none.
    int chosen = 0;

    Control control(const char* title)
    {
        return list(title, &chosen, [this] { return months; }).chars(22).lines(13);
    }

    /// Takes the chosen month out; the choice stays at its place, or goes to the last.
    Choice take()
    {
        const auto found = std::ranges::find(months, Value(chosen), &Choice::code);
        const Choice taken = *found;
        const auto next = months.erase(found);
        chosen = months.empty() ? 0 : (next == months.end() ? months.back() : *next).code.toInt();
        return taken;
    }
};

class ClosingDialog : public form_modal {
public:
    ClosingDialog() : form_modal("frmInchidere", "Validare state de plata")
    {
        const std::vector<int> codes = codesIn(capp.db(), Valid::table(), "ln", where("firma = ?", capp.soc));
        const std::set<int> validated(codes.begin(), codes.end());
        for (const Choice& month : namedMonths(archivedMonths(capp.db())))
            (validated.contains(Month::fromSerial(month.code.toInt()).ln()) ? closed : open)
                .months.push_back(month);
        open.chosen = open.months.empty() ? 0 : open.months.back().code.toInt();

        const auto reopening = [this] { reopen(); };
        layOut({
            row({
                column({closed.control("Luni validate").onDoubleClick(reopening),
                        buttons({button("Invalideaza", reopening)})}),
                column({open.control("Valideaza luna").named("deschise"),
                        buttons({button("Valideaza", [this] { close(); })})}),
            }),
            buttons({exitButton()}),
        });
    }

private:
    void opened() override { focus("deschise"); }

    void close()
    {
        if (!open.chosen)
            return;
        closeMonth(capp, Month::fromSerial(open.chosen));
        closed.months.push_back(open.take());
    }

    void reopen()
    {
        if (!closed.chosen)
            return;
        // A reopened month can be calculated and changed again: "Nu" is the default.
        const auto found = std::ranges::find(closed.months, Value(closed.chosen), &Choice::code);
        if (!user().ask(cat("Sigur doriti invalidarea lunii ", found->text, " ?"),
                        msg::question + msg::yesNo + msg::secondIsDefault))
            return;
        reopenMonth(capp, Month::fromSerial(closed.chosen));
        // The month stays chosen, so that a slip is mended by "Valideaza" at once.
        open.chosen = closed.chosen;
        open.months.push_back(closed.take());
        std::ranges::sort(open.months, {}, [](const Choice& month) { return month.code.toInt(); });
    }

    MonthList closed, open;
};

} // namespace

void validare()
{
    ClosingDialog().run();
}

} // namespace brv
