#include "frame/ui/form.h"
#include "payroll/archive/corrections.h"
#include "payroll/archive/ui/month_choice.h"
#include "payroll/ui/windows.h"

namespace brv {
namespace {

class MonthErasingDialog : public form_modal {
public:
    MonthErasingDialog() : form_modal("frmStLuna", "Stergere luna")
    {
        read();
        layOut({
            archive.control().onChange([this] {
                read();
                archive.warnIfClosed();
            }),
            grid(&workplaces, {Column("Locul de munca", "denloc").chars(34), {"Cod", "locm"}})
                .named("locm")
                .lines(8)
                .current(&at)
                .enabledWhen([this] { return archive.isOpen(); }),
            buttons({button("Sterge", [this] { erase(); }).enabledWhen([this] {
                         return archive.isOpen() && !workplaces.empty();
                     }),
                     exitButton()}),
        });
    }

private:
    void opened() override { archive.warnIfClosed(); }

    void read()
    {
        archive.read();
        workplaces = archivedWorkplaces(capp.db(), archive.rows());
        at = 0;
    }

    // A refusal means that somebody else has changed the month, so the lists are stale either way.
    void erase()
    {
        guarded([this] { eraseArchivedMonth(capp, user(), archive.month(), workplaces.at(at).locm); });
        read();
    }

    MonthChoice archive{MonthChoice::Oldest, Query().withDeleted()};
    std::vector<Locm> workplaces;
    int at = 0;
};

} // namespace

void st_luna()
{
    MonthErasingDialog().run();
}

} // namespace brv
