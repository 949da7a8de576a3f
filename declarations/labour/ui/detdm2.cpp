#include "declarations/labour/cas_details.h"
#include "declarations/labour/leave_kinds.h"
#include "declarations/ui/windows.h"
#include "frame/ui/form.h"
#include "platform/text.h"

namespace brv {
namespace {

using namespace labour;

class CasDetailsDialog : public form_modal {
public:
    explicit CasDetailsDialog(Month month) : form_modal("frmDetDM", "Detalii CAS"), work(capp, month)
    {
        edits(work.summary);
        layOut({
            row({
                group("PE UNITATE", {lines(budgetLeave)}),
                group("Cauzate de acc.de munc si boli profesionale",
                      {lines(accidentLeave), check("Datoreaza contributie Fond de Accidente", "datorat"),
                       stretch()}),
            }),
            employees(),
            buttons({
                button("Recalculare", [this] { work.recalcul(); }),
                button("Verificare", [this] { verify(); }).visibleWhen([this] {
                    return work.followsCertificates();
                }),
                exitButton(),
            }),
        });
    }

private:
    Control lines(std::span<const LeaveKind> kinds)
    {
        std::vector<Controls> cells = {{stretch(), label("Cazuri"), label("Zile"), label("Suma")}};
        for (const LeaveKind& kind : kinds) {
            const auto box = [&](const char* figure, int width) {
                return text({}, cat(figure, kind.letters).c_str()).chars(width).enabledWhen([this, &kind] {
                    return work.summary.an <= kind.lastYear;
                });
            };
            cells.push_back({label(std::string(kind.caption)), box("nrcaz", 5),
                             kind.days ? box("nrpp", 5) : stretch(), box("suma", 12)});
        }
        return matrix(cells);
    }

    Control employees()
    {
        const auto name = [this](int row) {
            return Value(
                cat(fullName(work.contract(row)), " (", padLeft(cat(work.contract(row).marca), 5), ")"));
        };
        return grid(&work.details,
                    {
                        Column("Angajat", name).chars(36),
                        Column("Loc", [this](int row) { return Value(work.contract(row).locm); }).chars(5),
                        Column("Zile acc.", "pp_acc").editable(),
                        Column("Zile boala CAS", "pp_boala").editable(),
                        Column("Suma din FAAMBP", "suma_facc").editable(),
                        Column("Suma deces", "sumadeces").editable(),
                    })
            .named("angajati")
            .lines(8)
            .onEdit([this](int row, const std::string&) { work.storeDetail(row); });
    }

    void verify()
    {
        const std::vector<std::string> faults = work.disagreements();
        if (faults.empty())
            user().warn("Corect");
        else
            mesaj(join(faults, "\n"), msg::ok, "Eroare");
    }

    void edited(const std::string&) override { work.storeSummary(); }

    bool queryUnload() override
    {
        if (!scriebuffer())
            return false;
        work.finish();
        return true;
    }

    CasDetails work;
};

} // namespace

void detdm2(Month month)
{
    CasDetailsDialog(month).run();
}

} // namespace brv
