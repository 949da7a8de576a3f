#include "frame/ui/form.h"
#include "personnel/ui/choices.h"
#include "reports/costs/cost_centres.h"
#include "reports/ui/windows.h"
#include "tables/months.h"
#include "tables/organisation.h"

namespace brv {
namespace {

Choices centresOf(CentreKind kind)
{
    if (kind == CentreKind::Workplace)
        return workplaceChoices();
    Choices centres;
    if (kind == CentreKind::Branch)
        for (const Filiale& branch : capp.db().select<Filiale>())
            centres.push_back({branch.nume, branch.cod});
    else
        for (const District& district : capp.db().select<District>(orderBy("den")))
            centres.push_back({district.den, district.cod});
    return centres;
}

class CostCentresDialog : public form_modal {
public:
    CostCentresDialog() : form_modal("frmCentreCost", "Impartire Costuri")
    {
        const std::vector<Month> archived = archivedMonths(capp.db());
        if (!archived.empty())
            month = archived.back().serial();
        const Choices months = namedMonths(archived);
        const auto hasMonth = [this] { return month != 0; };
        layOut({
            options("Tip selectie", &kind,
                    {{"Loc de munca", int(CentreKind::Workplace)},
                     {"Filiala", int(CentreKind::Branch)},
                     {"District", int(CentreKind::District)}})
                .named("opgTip")
                .horizontal()
                .validIf([](const Value& code) {
                    return CentreKind(code.toInt()) != CentreKind::District || capp.distr;
                })
                .onChange([this] {
                    centres = centresOf(CentreKind(kind));
                    ticked.clear();
                }),
            checklist("", &ticked, [this] { return centres; }).named("lstAles").lines(12).grows(),
            combo("Perioada", &month, months).named("cboAn").chars(16),
            buttons({
                button("Afiseaza", [this] { showCostPage(capp, user(), selection()); })
                    .named("cmdCalc")
                    .enabledWhen(hasMonth),
                button("Statistica", [this] { showStaffStatistic(capp, user(), selection()); })
                    .named("cmdStat")
                    .enabledWhen(hasMonth),
                exitButton(),
            }),
        });
    }

private:
    CostSelection selection() const
    {
        CostSelection chosen = {Month::fromSerial(month), CentreKind(kind)};
        for (const Value& code : ticked)
            chosen.codes.push_back(code.toInt());
        return chosen;
    }

    int kind = int(CentreKind::Workplace);
    Choices centres = centresOf(CentreKind::Workplace);
    std::vector<Value> ticked;
    int month = 0;
};

} // namespace

void costuri()
{
    CostCentresDialog().run();
}

} // namespace brv
