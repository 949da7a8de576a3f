#include "frame/ui/form.h"
#include "payroll/archive/corrections.h"
#include "payroll/archive/ui/month_choice.h"
#include "payroll/ui/windows.h"
#include "personnel/ui/choices.h"

#include <algorithm>

namespace brv {
namespace {

class ArchiveChangeDialog : public form_modal {
public:
    ArchiveChangeDialog() : form_modal("frmModArhiva", "Modificare arhiva")
    {
        readMonth();
        const auto narrow = [this] { readContracts(); };
        const auto changeable = [this] { return archive.isOpen(); };
        const Column who(
            "Angajat", [this](int i) { return cat(fullName(contracts[i]), "  (", contracts[i].coda, ")"); });
        const Column where("Loc de munca", [this](int i) { return nameOf(contracts[i].locm); });
        layOut({
            column({row({
                archive.control().onChange([this] {
                    readMonth();
                    archive.warnIfClosed();
                }),
                stretch(),
                check("Loc de munca", &oneWorkplace).onChange(narrow),
                combo("", &workplace, [this] { return workplaces; })
                    .named("locm")
                    .chars(26)
                    .enabledWhen([this] { return oneWorkplace; })
                    .onChange(narrow),
            })}),
            grid(&contracts, {who.chars(42), where.chars(28), {"Cod", "locm"}})
                .named("angajati")
                .lines(14)
                .current(&at),
            row({
                combo("Muta la locul de munca", &target, targets).named("destinatie").chars(26),
                button("Muta", [this] { change(&ArchiveChangeDialog::move); }).enabledWhen(changeable),
                stretch(),
                button("Sterge", [this] { change(&ArchiveChangeDialog::remove); }).enabledWhen(changeable),
                exitButton(),
            }),
        });
    }

private:
    void opened() override { archive.warnIfClosed(); }

    std::string nameOf(int code) const
    {
        const auto found = std::ranges::find(workplaces, Value(code), &Choice::code);
        return found == workplaces.end() ? "" : found->text;
    }

    void readMonth()
    {
        archive.read();
        workplaces.clear();
        for (const Locm& one : archivedWorkplaces(capp.db(), archive.rows()))
            workplaces.push_back({one.denloc, one.locm});
        workplace = firstCode(workplaces);
        readContracts();
    }

    void readContracts()
    {
        const Query rows = oneWorkplace ? archive.rows().is("locm", workplace) : archive.rows();
        contracts = capp.db().select<Arhiva1>(
            rows.only("coda, nume, prenume, locm").orderBy("nume, prenume, coda, locm"));
        at = 0;
    }

    void move(int coda) { moveArchivedContract(capp, archive.month(), coda, target); }
    void remove(int coda) { deleteArchivedContract(capp, user(), archive.month(), coda); }

    void change(void (ArchiveChangeDialog::*how)(int coda))
    {
        if (contracts.empty())
            return;
        const std::int64_t before = capp.db().revision();
        const bool refused = !guarded([&] { (this->*how)(contracts.at(at).coda); });
        if (refused || capp.db().revision() != before)
            readMonth();
    }

    MonthChoice archive{MonthChoice::Latest};
    bool oneWorkplace = false;
    Choices workplaces;
    int workplace = 0;
    std::vector<Arhiva1> contracts;
    int at = 0;
    const Choices targets = workplaceChoices();
    int target = firstCode(targets);
};

} // namespace

void modarhiva()
{
    ArchiveChangeDialog().run();
}

} // namespace brv
