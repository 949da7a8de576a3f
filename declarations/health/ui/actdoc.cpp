#include "declarations/health/sheet.h"
#include "declarations/ui/windows.h"
#include "frame/ui/form.h"

namespace brv {
namespace {

using health_house::Sheet;

/// Room for a wage fund in old lei.
constexpr int amountWidth = 14;

Control shown(std::string label, Source source)
{
    return text(std::move(label), std::move(source)).chars(amountWidth).readOnly();
}

class HealthDeclarationDialog : public form_modal {
public:
    HealthDeclarationDialog() : form_modal("frmActDoc", "Actualizare declaratii Directia Sanitara")
    {
        edits(sheet.agedeb);
        layOut({
            period(),
            matrix({{employer(), insured()}, {leaveDays(), claim()}}),
            buttons({button("Calcul", [this] { sheet.calculate(user()); }).named("cmdCalc"),
                     exitButton().named("cmdEsc")}),
        });
    }

    void calculateAtOnce(Month month)
    {
        sheet.schimbaluna(month);
        chosen = month;
        sheet.proposeDate();
        guarded([this] { sheet.calculate(user()); });
    }

private:
    Control period()
    {
        const Action load = [this] { sheet.schimbaluna(chosen); };
        return row({
            combo("An", &chosen.year, yearChoices()).onChange(load),
            combo("Luna", &chosen.month, monthChoices()).onChange(load),
            text("Data", "data_salar").onChange([this] { takeDate(); }),
            amount("Numar salariati", "nr_angajat").chars(7),
        });
    }

    Control employer()
    {
        return group("A. Angajator",
                     {
                         amount("Fond de salarii", "fond_sanga", &Sheet::applyEmployerRate),
                         amount("Contributia datorata", "contr_anga", &Sheet::totalEmployer),
                         amount("CCI", "rest_angaj", &Sheet::totalEmployer),
                         amount("Maj. intarziere", viram("maj_firma"), &Sheet::totalEmployer).named("majA"),
                         shown("Total de achitat", "tot_angaj").bold(),
                     });
    }

    Control insured()
    {
        return group("B. Asigurati",
                     {
                         amount("Fond de salarii", "fond_sasig", &Sheet::totalInsured),
                         amount("Contributia datorata", "contr_asig", &Sheet::totalInsured),
                         shown("Restante", "rest_asig"),
                         amount("Maj. intarziere", viram("maj_firma"), &Sheet::totalInsured).named("majB"),
                         shown("Total de achitat", "tot_asig").bold(),
                     });
    }

    Control leaveDays()
    {
        return group("145/97", {
                                   amount("Contributia datorata", viram("contr145"), &Sheet::totalLeaveDays),
                                   amount("Restante", viram("rest145"), &Sheet::totalLeaveDays),
                                   amount("Maj. intarziere", viram("maj145"), &Sheet::totalLeaveDays),
                                   shown("Total", viram("tot145")).bold(),
                               });
    }

    Control claim()
    {
        const Condition asked = [this] { return sheet.asksEarlierClaim(); };
        const Condition reclaims = [this] { return sheet.reclaims(); };
        return group(
            "Concedii medicale",
            {
                amount("Total suma anterioara de recuperat pt. CM", viram("antercm")).enabledWhen(asked),
                amount("Recuperata", viram("reccm")).enabledWhen(reclaims),
                stretch(),
            });
    }

    Source viram(std::string_view field) { return {&sheet.viram, field}; }

    Control amount(std::string label, Source source, void (Sheet::*follow)() = nullptr)
    {
        return text(std::move(label), std::move(source)).chars(amountWidth).onChange([this, follow] {
            Sheet next = sheet;
            if (follow)
                (next.*follow)();
            next.keep();
            sheet = next;
        });
    }

    void takeDate()
    {
        Date& date = sheet.agedeb.data_salar;
        if (!date.empty() && date.isWeekend()) {
            user().error("Introduceti o zi lucratoare !");
            date = date + 2;
        }
        sheet.keep();
    }

    bool queryUnload() override
    {
        return scriebuffer() && guarded([this] { sheet.salvdate(); });
    }

    Sheet sheet{capp};
    Month chosen = sheet.month();
};

} // namespace

void actdoc(std::optional<Month> month)
{
    HealthDeclarationDialog dialog;
    if (month)
        dialog.calculateAtOnce(*month);
    dialog.run();
}

} // namespace brv
