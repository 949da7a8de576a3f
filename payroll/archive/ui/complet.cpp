#include "frame/ui/form.h"
#include "payroll/archive/corrections.h"
#include "payroll/ui/windows.h"
#include "personnel/ui/choices.h"
#include "tables/months.h"

namespace brv {
namespace {

Tint tintOf(const Arhiva1& row)
{
    return row.cm == "CM" ? Tint::None : row.cm == "CF" ? Tint::Yellow : Tint::Grey;
}

class CompletionDialog : public form_modal {
public:
    CompletionDialog() : form_modal("frmData", "Completare angajare/lichidare/tip functie")
    {
        showMonth();
        const auto show = [this] { showMonth(); };
        const std::vector<Column> columns = {
            Column("Nume", [this](int i) { return fullName(rows[i]); }).chars(32),
            Column("Data Ang.", "data_ang").editable(),
            Column("Data Lic.", "data_plec").editable(),
            Column("Tip CIM", [this](int i) { return contractKindName(rows[i]); }),
            buttonColumn("schimba tip",
                         [this](int i) { rows[i].cm = switchContractKind(capp, rows[i].rowid); }),
            Column("Rol", "rol").choices(roleChoices()).editable().chars(20),
        };
        layOut({
            row({combo("Luna", &month.month, monthChoices()).onChange(show),
                 spinner("An", &month.year).range(std::min(month.year, 2000), 2100).onChange(show)}),
            grid(&rows, columns)
                .named("arhiva")
                .lines(16)
                .current(&at)
                .tinted([this](int i) { return tintOf(rows[i]); })
                .onEdit([this](int i, const std::string& field) {
                    completeArchivedContract(capp, rows[i], field);
                }),
            buttons({exitButton()}),
        });
    }

private:
    void showMonth()
    {
        rows = capp.db().select<Arhiva1>(
            inMonth(month).only("nume, prenume, data_ang, data_plec, cm, rol").orderBy("nume, prenume"));
        at = 0;
        capp.scrieLog("[completare ang/plec/tip]", month);
    }

    Month month = capp.month;
    std::vector<Arhiva1> rows;
    int at = 0;
};

} // namespace

void complet()
{
    CompletionDialog().run();
}

} // namespace brv
