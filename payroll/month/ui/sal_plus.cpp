#include "frame/ui/form.h"
#include "payroll/month/indexation.h"
#include "payroll/ui/windows.h"
#include "tables/locm.h"

namespace brv {
namespace {

class IndexationDialog : public form_modal {
public:
    IndexationDialog() : form_modal("frmSalPlus", "Indexare salarii")
    {
        const auto index = [this] {
            indexWages(capp, user(), workplaces.at(at).locm, {Indexation::Kind(kind), value});
        };
        const auto byPercent = [this] { return kind == Indexation::Percent; };
        layOut({
            grid(&workplaces,
                 {Column("Locul de munca", "denloc").chars(32), {"Cod", "locm"}, {"Metoda", "fel_calc"}})
                .named("locm")
                .lines(8)
                .current(&at)
                .onDoubleClick(index),
            group(
                "Felul de indexare",
                {
                    options("", &kind,
                            {{"Cu procente", int(Indexation::Percent)}, {"Cu suma", int(Indexation::Amount)}})
                        .horizontal()
                        .onChange([this] { kindChosen(); }),
                    text("", &value)
                        .named("procent")
                        .caption([this] { return percentLabel; })
                        .mask("9999.99")
                        .chars(10)
                        .visibleWhen(byPercent),
                    text("Suma de indexare", &value)
                        .named("suma")
                        .mask("999999999")
                        .chars(10)
                        .visibleWhen(std::not_fn(byPercent)),
                }),
            buttons({button("Indexeaza", index).enabledWhen([this] { return !workplaces.empty(); }),
                     exitButton()}),
        });
    }

private:
    void kindChosen()
    {
        percentLabel = "Procentul de indexare[%]";
        value = Indexation().value;
    }

    std::vector<Locm> workplaces = capp.db().select<Locm>(orderBy("denloc"));
    int at = 0;
    int kind = Indexation::Percent;
    Number value = Indexation().value;
    std::string percentLabel = "Procentul de indexare [%]";
};

} // namespace

void sal_plus()
{
    IndexationDialog().run();
}

} // namespace brv
