#include "frame/health_payments.h"
#include "frame/special_settings.h"
#include "frame/ui/form.h"
#include "frame/ui/windows.h"

namespace brv {
namespace {

Control percent(std::string label, Number* value)
{
    return spinner(std::move(label), value).mask("999.99").range(0, 999.99_n);
}

Control wholePercent(std::string label, Source value)
{
    return spinner(std::move(label), std::move(value)).mask("999").range(0, 999);
}

Control freeBonus(int number, Number* rate, std::string* name, bool* byHours, bool* capped)
{
    const std::string key = cat("spor", number);
    return column({
        row({percent(cat("Spor ", number, " : procent / nume"), rate).named(key + "proc"),
             text("", name).named(key + "nume").maxLength(30).chars(16).grows()}),
        row({stretch(), check("pt. ore lucrate", byHours).named(key + "ore"),
             check("plafonat", capped).named(key + "plafon")}),
    });
}

class SpecialSettingsDialog : public form_modal {
public:
    SpecialSettingsDialog() : form_modal("frmProcente", "Setari Speciale")
    {
        layOut({
            row({
                column({inverseCalculation(), workingTime(), organisation()}),
                column({rates(), bonuses()}),
                column({holidayPay(), healthContribution(), allCompanies()}),
            }),
            buttons({button("Corect", [this] { save(); }).isDefault(), exitButton()}),
        });
    }

private:
    Control inverseCalculation()
    {
        const Controls items = {
            check("Calcul invers : spor", &solvesForSupplement),
            check("Calcul invers : realizat", &draft.cp),
            row({check("Salariu net+ CM", &leaveOnTop), check("+ CO", &draft.invco), stretch()}),
            check("Suport impozit prime", &draft.suportpn),
        };
        return group("De la net la brut", items);
    }

    Control workingTime()
    {
        return group("Timp de lucru",
                     {matrix({
                         {check("Program normal", &draft.pn), check("Zile / locuri", &draft.ziledif)},
                         {check("Ore Invoiri", &draft.oreinv), check("Ore nemotivate", &draft.orenem)},
                         {check("Ore suplim. nelimitat", &draft.limitsup),
                          check("Ore lucru nelimitate", &draft.plafonore)},
                     })});
    }

    Control organisation()
    {
        const Controls items = {
            spinner("Tip productie", &draft.pontaj).mask("9").range(0, 7),
            matrix({
                {check("Faza numerica", &draft.faza), stretch()},
                {check("Coef. realizare", &draft.coef_realiz), check("regie", &draft.cregie)},
                {check("Districte", &draft.distr), check("Roluri", &draft.roluri)},
                {check("Cooperativa", &draft.coop), check("Tip 2", &draft.coop2)},
                {check("nu e salariat", &draft.coopa), stretch()},
            }),
        };
        return group("Productie si organizare", items);
    }

    Control rates()
    {
        const Controls items = {
            row({wholePercent("Procent ore suplimentare  1 :", &overtime1).named("sup1"),
                 wholePercent("2 :", &overtime2).named("sup2"), stretch()}),
            row({percent("Procent spor / zi", &draft.spz), check("la media zilnica", &draft.spzm)}),
            percent("Procent ore cond. grele", &draft.pocgr),
            percent("Procent ore noxe", &draft.ponoxe),
            text("Salar minim", &draft.salmin).mask("999999999"),
            text("Valoare tichet", &draft.valtic).mask("999.99"),
        };
        return group("Procente si valori", items);
    }

    Control bonuses()
    {
        const Controls items = {
            freeBonus(1, &draft.spor1proc, &draft.spor1nume, &draft.spor1ore, &draft.spor1plafon),
            freeBonus(2, &draft.spor2proc, &draft.spor2nume, &draft.spor2ore, &draft.spor2plafon),
            matrix({
                {check("Adunare sporuri", &draft.spor), check("Plafonare sporuri", &draft.plafonperm)},
                {check("Spor Noapte 2", &draft.sporn2), check("Spor noapte suma", &draft.spornoapte)},
            }),
            check("Spor vechime la zile lucrate", &draft.sporvech),
        };
        return group("Sporuri", items);
    }

    Control holidayPay()
    {
        const Controls items = {
            row({check("CO modificabil", &draft.comod), check("Spor vechime CO", &draft.sporco), stretch()}),
            row({check("la brut", &draft.cobrut), check("+ OS1", &draft.coos1), check("+ OS2", &draft.coos2),
                 check("+ dif.spor", &draft.codifspor), stretch()}),
        };
        return group("Concediu de odihna", items);
    }

    Control healthContribution()
    {
        const auto rebuild = [this] { rebuildHealthPayments(capp, {draft.trimsan, draft.plataurm}); };
        const Controls items = {
            options("Plata", &draft.trimsan, {{"Lunara", 0}, {"Trimestriala", 1}, {"Semestriala", 2}})
                .horizontal(),
            row({check("Plata luna urmatoare", &draft.plataurm), stretch(), button("Refa plati", rebuild)}),
            check("Fara sold", &draft.farasold),
            check("Insumare contrib. sanatate firma", &draft.sanang),
            check("Un singur director declaratii", &draft.dirdecl),
        };
        return group("Sanatate, inainte de 2011", items);
    }

    Control allCompanies()
    {
        const Controls items = {
            wholePercent("Procent gol productie", &draft.golprod),
            check("Directoare separate declaratie sanatate", &draft.dirsan),
            check("Datorat san. lunar", &draft.sanlunar),
            check("Ecran logon", &draft.logon),
        };
        return group("Pentru toate firmele", items);
    }

    void save()
    {
        draft.inv = int(solvesForSupplement) + 2 * int(leaveOnTop);
        draft.sp1 = Number(overtime1) / 100;
        draft.sp2 = Number(overtime2) / 100;
        saveSpecialSettings(capp, draft);
        user().note("Setarile au fost salvate");
        accept();
    }

    Settings draft = capp;
    bool solvesForSupplement = draft.inv & 1;
    bool leaveOnTop = draft.inv & 2;
    int overtime1 = (draft.sp1 * 100).toInt();
    int overtime2 = (draft.sp2 * 100).toInt();
};

} // namespace

void setfirma()
{
    SpecialSettingsDialog().run();
    capp.refa();
}

} // namespace brv
