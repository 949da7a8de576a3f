#include "d112/entries/entries.h"
#include "d112/ui/windows.h"
#include "frame/ui/form.h"
#include "platform/text.h"

namespace brv {
namespace {

class SubsidyDialog : public form_modal {
public:
    explicit SubsidyDialog(Month month)
        : form_modal("frmScutSomaj", cat("Subventii/scutiri/reduceri somaj", padLeft(cat(month.month), 3),
                                         " /", padLeft(cat(month.year), 5))),
          month(month)
    {
        read();
        std::vector<Controls> cells = {{stretch(),
                                        label("Sume recuperate din\ncontributia lunii curente").bold(),
                                        label("Sume de restituit").bold()}};
        // A scheme that the month's form does not know is not offered; amounts stored for it are
        // shown beside the reason, and kept as they are.
        const std::string undeclared = d112::undeclaredSchemes(stored, month);
        for (const SubsidyScheme& scheme : subsidySchemes) {
            const bool offered = d112::declaresScheme(scheme, month);
            if (!offered && (stored.*scheme.recouped == 0 && stored.*scheme.refundable == 0))
                continue;
            cells.push_back({label(std::string(scheme.label)), amount(cat(scheme.prefix, "rec"), offered),
                             amount(cat(scheme.prefix, "res"), offered)});
        }
        if (declared() && !undeclared.empty())
            layOut({label(undeclared).named("lblNedeclarat").bold(), matrix(cells),
                    buttons({button("Corect", [this] { save(); }).isDefault(), exitButton()})});
        else if (declared())
            layOut(
                {matrix(cells), buttons({button("Corect", [this] { save(); }).isDefault(), exitButton()})});
        else
            layOut({label(std::string(d112::subsidiesEnded)).named("lblNedeclarat").bold(), matrix(cells),
                    buttons({exitButton()})});
    }

private:
    bool declared() const { return d112::declaresSubsidies(month); }

    // Amounts of a month that has no place for them are shown, never entered.
    Control amount(const std::string& field, bool offered)
    {
        Control box = text("", {&amounts, field}).named(field).chars(21);
        return declared() && offered ? box : box.readOnly();
    }

    void read() { amounts = stored = subsidiesOf(capp.db(), capp.soc, month); }

    void save()
    {
        try {
            d112::storeSubsidies(capp, stored, amounts);
        } catch (const Conflict&) {
            read();
            throw Refusal("Datele au fost modificate de alt utilizator!");
        }
        accept();
    }

    const Month month;
    Sumesom stored, amounts;
};

} // namespace

bool scutsomaj(Month month)
{
    return SubsidyDialog(month).run();
}

} // namespace brv
