#include "inputs/timesheet/ui/pzs.h"

#include "frame/ui/form.h"

namespace brv::timesheet {
namespace {

Choices rates(const Number& firstPercent, const Number& secondPercent)
{
    return {{firstPercent.text() + " %", false}, {secondPercent.text() + " %", true}};
}

class ExtraHoursDialog : public form_modal {
public:
    ExtraHoursDialog(Sheet& sheet, int line, int day)
        : form_modal("frmPZDet", "Detalii Pontaj Zilnic"), sheet(sheet), line(line), day(day),
          hours(hoursOf(sheet.at(line, day).entry)), extra(sheet.at(line, day).extra)
    {
        const Sheet::Line& contract = sheet.lines()[line];
        layOut({
            label(cat(contract.name, ", ", sheet.dateOf(day))).bold(),
            text("Ore pontaj", &hours).mask("99").readOnly(),
            row({
                text("Ore suplimentare", &extra.overtime).named("suplimentare").mask("99").range(0, 99),
                options("", &extra.secondOvertimeRate, rates(capp.sp1 * 100, capp.sp2 * 100)).horizontal(),
                check("neinclus in ore ef. lucr.", &extra.overtimeApart),
            }),
            row({
                text("Ore noapte", &extra.night).named("noapte").mask("99").range(0, 99),
                options("", &extra.secondNightRate, rates(contract.spno, contract.spno2))
                    .named("sporNoapte")
                    .horizontal()
                    .enabledWhen([] { return capp.sporn2; }),
            }),
            buttons({button("Salveaza", [this] { save(); }).isDefault(), exitButton()}),
        });
    }

private:
    void save()
    {
        if (extra.overtime > hours)
            return refuse("Numarul orelor suplimentare nu poate depasi numarul orelor lucrate!",
                          "suplimentare");
        if (extra.night > hours)
            return refuse("Numarul orelor de noapte nu poate depasi numarul orelor lucrate!", "noapte");
        sheet.setExtraHours(line, day, extra);
        accept();
    }

    void refuse(const std::string& why, const char* box)
    {
        user().error(why);
        focus(box);
    }

    Sheet& sheet;
    const int line, day;
    Number hours;
    ExtraHours extra;
};

} // namespace

void pzs(Sheet& sheet, int line, int day)
{
    ExtraHoursDialog(sheet, line, day).run();
}

} // namespace brv::timesheet
