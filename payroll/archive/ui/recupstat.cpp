#include "frame/ui/form.h"
#include "payroll/archive/recovery.h"
#include "payroll/archive/ui/month_choice.h"
#include "payroll/ui/windows.h"
#include "personnel/workplaces.h"
#include "platform/text.h"

namespace brv {
namespace {

class RecoveryDialog : public form_modal {
public:
    RecoveryDialog() : form_modal("frmRecupStat", "Recuperare date din statul de plata")
    {
        read();
        const auto recover = [this] { recoverContract(capp, user(), archive.month(), codes.at(at)); };
        layOut({
            archive.control().onChange([this] { read(); }),
            list("", &at, [this] { return lines; })
                .named("angajati")
                .chars(66)
                .lines(14)
                .onDoubleClick(recover),
            buttons({button("Recupereaza", recover).enabledWhen([this] { return !lines.empty(); }),
                     exitButton()}),
        });
    }

private:
    void read()
    {
        const Workplaces workplaces(capp.db());
        lines.clear();
        codes.clear();
        at = 0;
        capp.db().forEach<Arhiva1>(
            archive.rows().only("coda, nume, prenume, functia, locm").orderBy("nume, prenume"),
            [&](const Arhiva1& row) {
                lines.push_back(
                    {cat(fullName(row), " (", row.functia, ")  [", workplaces[row.locm].denloc, "]"),
                     codes.size()});
                codes.push_back(row.coda);
            });
    }

    MonthChoice archive{MonthChoice::Latest, Query().withDeleted()};
    Choices lines;
    std::vector<int> codes;
    int at = 0;
};

} // namespace

void recupstat()
{
    RecoveryDialog().run();
}

} // namespace brv
