#include "frame/ui/tavro_form.h"
#include "payroll/archive/ui/month_choice.h"
#include "payroll/ui/windows.h"
#include "personnel/workplaces.h"
#include "tables/arhiva.h"

namespace brv {
namespace {

Query listed(const MonthChoice& archive)
{
    return archive.rows().only("coda, nume, prenume, retrib, locm, salbrut").orderBy("nume, prenume");
}

class ArchiveWindow : public tavro_form {
public:
    explicit ArchiveWindow(const MonthChoice& months)
        : tavro_form(Arhiva1::table(), listed(months), "frmVizArh", "Vizualizare arhiva"), archive(months)
    {
        cedit = cnou = csterge = toolbars = arerefresh = false;
        const std::vector<Column> columns = {
            Column("Nume", [this](int i) { return fullName(at(i)); }).chars(32),
            {"Retributie", "retrib"},
            Column("Loc de munca", [this](int i) { return workplaces[at(i).locm].denloc; }).chars(24),
            Column("Mod calc.",
                   [this](int i) { return workplaces[at(i).locm].fel_calc == "D" ? "Direct" : "Invers"; })
                .chars(9),
            {"Total drepturi", "salbrut"},
            Column("Cod", "coda").chars(6),
        };
        const Source current(
            Kind::Int, [this] { return position(); }, [this](const Value& index) { goTo(index.toInt()); });
        layOut({
            tabs({
                page("Cautare", {archive.control().onChange([this] { showRows(listed(archive)); })})
                    .onChange([this] { showToolbar(false); }),
                page("Consultare", {grid(allRows(), columns).named("grdListare").lines(14).current(current)})
                    .onChange([this] { showToolbar(true); }),
            }),
            buttons({button("Iesire", [this] { release(); }).isCancel()}),
        });
    }

private:
    const Arhiva1& at(int index) const { return listedRow<Arhiva1>(index); }

    void showToolbar(bool shown)
    {
        toolbars = shown;
        capp.refa();
    }

    MonthChoice archive;
    const Workplaces workplaces{capp.db()};
};

} // namespace

void viz_arh()
{
    capp.show(std::make_unique<ArchiveWindow>(MonthChoice(MonthChoice::Oldest)));
}

} // namespace brv
