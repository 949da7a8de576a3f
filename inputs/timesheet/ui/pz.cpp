#include "frame/ui/form.h"
#include "inputs/timesheet/monthly_sum.h"
#include "inputs/timesheet/ui/day_grid.h"
#include "inputs/timesheet/ui/pzs.h"
#include "inputs/ui/windows.h"

namespace brv {
namespace {

using namespace timesheet;

constexpr const char* withNorm = "Norma";
constexpr const char* withCurrentDay = "La fel";

constexpr const char* legend =
    "Valorile introduse pot fi: cifre(pentru ore lucrate),CO,CB (boala),CC (crestere copil),N (nemotivate),"
    "I (invoite),FS (concediu fara salar),GP (gol productie), ST (somaj tehnic), EV (zile eveniment). "
    "Pentru ore noapte sau suplimentare dublu clic in tabel.";

Choices fillValues()
{
    Choices values;
    for (const char* value : {withNorm, withCurrentDay, "CO", "CB", "CC", "N", "I", "GP", "FS", "ST"})
        values.push_back({value, value});
    return values;
}

class TimesheetDialog : public form_modal {
public:
    explicit TimesheetDialog(Sheet& sheet) : form_modal("frmPZ", "Pontaj Zilnic"), sheet(sheet)
    {
        const auto anyContract = [&sheet] { return !sheet.lines().empty(); };
        layOut({
            widget(days, [this] { days->viewport()->update(); }).named("pontaj").grows(),
            label(legend).lines(2),
            row({
                combo("Completare", &fillValue, fillValues()),
                options("", &fromCurrentDay, {{"toata luna", false}, {"restul lunii", true}}).horizontal(),
                command("OK", [this] { fillLine(); }).enabledWhen(anyContract),
                command("Luna intreaga", [&sheet] { sheet.fillAllWithNorm(); }).enabledWhen(anyContract),
                command("CM", [this] { editCertificates(); }).enabledWhen(anyContract),
                stretch(),
                check("Tichete", &tickets),
                command("Calcul pontaj", [this] { sumMonth(capp, user(), tickets); }),
                exitButton(),
            }),
        });
        focus("pontaj");
    }

private:
    /// A button that works on the sheet with what is being typed, and hands the keyboard back to it.
    Control command(std::string caption, const Action& action)
    {
        return button(std::move(caption), [=, this] {
            if (days->commit())
                action();
            focus("pontaj");
        });
    }

    void fillLine()
    {
        const int line = days->line(), day = days->day();
        const int firstDay = fromCurrentDay ? std::max(day, 1) : 1;
        if (fillValue == withNorm)
            sheet.fill(line, sheet.normOf(line), firstDay);
        else if (fillValue != withCurrentDay)
            sheet.fill(line, fillValue, firstDay);
        else if (day > 0)
            sheet.fill(line, std::string(sheet.at(line, day).entry), firstDay);
    }

    // The totals of the certificates reach the contract with the monthly sum.
    void editCertificates()
    {
        const Sheet::Line& contract = sheet.lines()[days->line()];
        omcm({contract.coda, contract.cnp});
        sheet.cm(days->line());
    }

    void speciald()
    {
        if (hoursOf(sheet.at(days->line(), days->day()).entry) > 0)
            pzs(sheet, days->line(), days->day());
    }

    bool queryUnload() override { return days->commit(); }

    Sheet& sheet;
    DayGrid* days = new DayGrid(sheet, [this] { speciald(); });
    std::string fillValue = withNorm;
    bool fromCurrentDay = false;
    bool tickets = false;
};

} // namespace

void pz()
{
    Sheet sheet(capp, user());
    sheet.cm();
    TimesheetDialog(sheet).run();
}

} // namespace brv
