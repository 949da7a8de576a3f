#include "frame/ui/form.h"
#include "payroll/month/advances.h"
#include "payroll/ui/windows.h"
#include "personnel/ui/choices.h"

namespace brv {
namespace {

class AdvancesDialog : public form_modal {
public:
    AdvancesDialog() : form_modal("frmAvans", "Calcul avans")
    {
        layOut({
            group("Tipuri angajati:",
                  {
                      options("", &oneWorkplace,
                              {{"Toate locurile de munca", false}, {"Un loc de munca", true}})
                          .horizontal(),
                      list("", &workplace, [this] { return workplaces; })
                          .named("locm")
                          .lines(7)
                          .enabledWhen([this] { return oneWorkplace; }),
                      row({check("CM", &rule.cm), check("CF", &rule.cf), check("PS", &rule.ps)}),
                  }),
            row({
                group("Avans",
                      {
                          row({text("Procent avans din", &rule.percent).mask("999.99"), label("%")}),
                          options("", &rule.ofNetPay, {{"Salar de incadrare", false}, {"Salar net", true}}),
                      }),
                group("Rotunjire avans:",
                      {options("", &rule.step, {{"la leu", 1}, {"la 5 lei", 5}, {"la 10 lei", 10}})}),
            }),
            buttons({button("Calcul", [this] { compute(); }).isDefault(), exitButton()}),
        });
    }

private:
    void compute()
    {
        rule.workplace = oneWorkplace ? std::optional(workplace) : std::nullopt;
        computeAdvances(capp, user(), rule);
    }

    const Choices workplaces = workplaceChoices();
    bool oneWorkplace = false;
    int workplace = firstCode(workplaces);
    AdvanceRule rule;
};

} // namespace

void avans()
{
    AdvancesDialog().run();
}

} // namespace brv
