#include "frame/ui/form.h"
#include "payroll/month/achievement.h"
#include "payroll/ui/windows.h"
#include "personnel/ui/choices.h"
#include "tables/coefic.h"
#include "tables/months.h"

#include <algorithm>

namespace brv {
namespace {

/// The coefficients of the workplaces, or those of the employees, in the month that is shown.
class CoefficientList {
public:
    CoefficientList(bool ofWorkplaces, Choices owners, const Month& shown)
        : ofWorkplaces(ofWorkplaces), owners(std::move(owners)), shown(shown), picked(firstCode(this->owners))
    {
        read();
    }

    /// Stands on the row with that key, else on the first.
    void read(RowId key = 0)
    {
        rows = capp.db().select<Coefic>(where("luna = ? AND tip = ?", shown.serial(), ofWorkplaces));
        const auto found = std::ranges::find(rows, key, &Coefic::rowid);
        at = found == rows.end() ? 0 : static_cast<int>(found - rows.begin());
    }

    Control controls(const char* title, const char* owner, const std::string& name)
    {
        const Source ownerCode(
            Kind::Int, [this] { return ownerShown(); }, [this](const Value& code) { pick(code.toInt()); });
        return group(
            title,
            {
                row({
                    grid(&rows, {Column(owner, "cod").choices(owners).chars(30),
                                 Column("Coeficient", "coef").editable()})
                        .named(name)
                        .lines(6)
                        .current(&at)
                        .onEdit([this](int row, const std::string&) { store(rows[row]); }),
                    list("", ownerCode, [this] { return owners; }).named("lista_" + name).chars(28).lines(6),
                    column({
                        button("Adauga", [this] { add(); }).named("adauga_" + name),
                        button("Sterge", [this] { remove(); }).named("sterge_" + name).enabledWhen([this] {
                            return !rows.empty();
                        }),
                    }),
                }),
            });
    }

private:
    int ownerShown() const { return rows.empty() ? picked : rows[at].cod; }

    void pick(int code)
    {
        picked = code;
        if (rows.empty() || rows[at].cod == code)
            return;
        Coefic row = rows[at];
        row.cod = code;
        store(row);
    }

    void add()
    {
        store({.luna = capp.month.serial(),
               .tip = ofWorkplaces,
               .cod = ofWorkplaces ? 1 : ownerShown(),
               .coef = 1});
    }

    // A closed month's coefficients are those its pay was calculated with.
    void store(Coefic row)
    {
        Transaction tx(capp.db());
        expectOpen(tx, capp.soc, Month::fromSerial(row.luna));
        tx.store(row);
        tx.commit();
        read(row.rowid);
    }

    void remove()
    {
        Transaction tx(capp.db());
        expectOpen(tx, capp.soc, Month::fromSerial(rows[at].luna));
        tx.remove(rows[at]);
        tx.commit();
        read();
    }

    const bool ofWorkplaces;
    const Choices owners;
    const Month& shown;
    std::vector<Coefic> rows;
    int at = 0;
    /// What the list stands on while there is no row to follow.
    int picked;
};

class AchievementDialog : public form_modal {
public:
    AchievementDialog() : form_modal("frmCoeficienti", "Coeficienti realizare")
    {
        const auto show = [this] {
            workplaces.read();
            employees.read();
        };
        layOut({
            row({spinner("Luna", &month.month).range(1, 12).onChange(show),
                 spinner("An", &month.year).range(std::min(month.year, 2011), 9999).onChange(show)}),
            workplaces.controls("Locuri de munca", "Loc de munca", "locuri"),
            employees.controls("Angajati", "Angajat", "angajati"),
            buttons({button("Aplica coeficienti", [this] { applyAchievement(capp, user(), month); }),
                     exitButton()}),
        });
    }

private:
    Month month = capp.month;
    CoefficientList workplaces{true, workplaceChoices(), month};
    CoefficientList employees{false, employeeChoices(), month};
};

} // namespace

void coefrealiz()
{
    AchievementDialog().run();
}

} // namespace brv
