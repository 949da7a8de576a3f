#include "frame/ui/form.h"
#include "payroll/calculation/readiness.h"
#include "payroll/dependants.h"
#include "payroll/ui/windows.h"
#include "tables/locm.h"

namespace brv {
namespace {

class CalculationDialog : public form_modal {
public:
    explicit CalculationDialog(const DeclarationStep& calcD112)
        : form_modal("frmCalcul", "Calcul salarii"), calcD112(calcD112)
    {
        layOut({
            group("Locul de munca",
                  {
                      check("Toate", &all),
                      grid(&workplaces,
                           {Column("Denumire", "denloc").chars(36), {"Cod", "locm"}, {"Calcul", "fel_calc"}})
                          .named("locuri")
                          .lines(10)
                          .current(&chosen)
                          .enabledWhen([this] { return !all; })
                          .onDoubleClick([this] { calculate(); }),
                  }),
            buttons({
                button("Calculeaza", [this] { calculate(); }).isDefault().enabledWhen([this] {
                    return !workplaces.empty();
                }),
                exitButton(),
            }),
        });
    }

private:
    Selection selection() const
    {
        if (all || chosen < 0 || workplaces.empty())
            return {};
        return {Selection::Workplace, workplaces[chosen].locm};
    }

    void calculate()
    {
        if (faCalcule(capp, user(), selection(), calcD112))
            s_coef(capp, user());
    }

    const DeclarationStep& calcD112;
    std::vector<Locm> workplaces = capp.db().select<Locm>(orderBy("denloc"));
    bool all = true;
    int chosen = 0;
};

void offerOldDeclarations()
{
    if (capp.month >= firstD112 || !user().ask("Refaceti declaratiile ?"))
        return;
    for (const char* declaration : {"actdm", "actdoc"})
        capp.doform(declaration, std::optional(capp.month));
}

} // namespace

void calcul(const DeclarationStep& calcD112)
{
    if (!calcSal(capp, user()))
        return;
    CalculationDialog(calcD112).run();
    offerOldDeclarations();
}

} // namespace brv
