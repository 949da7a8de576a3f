#include "declarations/labour/cas_details.h"
#include "declarations/labour/declaration.h"
#include "declarations/ui/windows.h"
#include "frame/ui/form.h"

namespace brv {
namespace {

using namespace labour;

Control amount(const char* field, std::string caption = {})
{
    return text(std::move(caption), field).chars(13);
}

class LabourDeclarationDialog : public form_modal {
public:
    explicit LabourDeclarationDialog(const Decldm& shown)
        : form_modal("frmActDM", "Actualizare declaratii Directia Muncii"), declaration(shown)
    {
        edits(declaration);
        layOut({
            period(),
            workGroups(),
            sickPay(),
            row({pension(), unemployment(), riskFund()}),
            buttons({
                button("Calcul", [this] { calculate(); }),
                button("Detalii", [this] { detdm2(declaration.month()); }),
                exitButton(),
            }),
        });
    }

    void calculate()
    {
        const Decldm fresh = computed(capp, declaration);
        salvdate(capp, fresh);
        declaration = fresh;
    }

private:
    Control period()
    {
        // Or else closing would store the figures on the screen under another month.
        const Action load = [this] { declaration = declarationOf(capp, declaration.month()); };
        return row({
            spinner("An", "an").range(1990, 2050).onChange(load),
            combo("Luna", "luna", monthChoices()).onChange(load),
            text("Data", "data"),
            stretch(),
        });
    }

    Control workGroups()
    {
        const auto line = [this](const char* caption, const char* staff, const char* fund, const char* cas) {
            return Controls{label(caption), amount(staff).readOnly(),
                            amount(fund).onChange([this] { sumFunds(declaration); }), amount(cas).readOnly()};
        };
        return group("Contributii CAS:", {matrix({
                                             {stretch(), label("Nr. salariati"), label("Fond"), label("CAS")},
                                             line("Grupa I", "nrsal1", "fondcas1", "cas1"),
                                             line("Grupa II", "nrsal2", "fondcas2", "cas2"),
                                             line("Grupa III", "nrsal3", "fondcas3", "cas3"),
                                             {label("Total").bold().chars(12),
                                              amount("nrsal").onLeave([this] { checkStaff(declaration); }),
                                              amount("fondcas").readOnly(), pensionTerm("cas")},
                                         })});
    }

    Control sickPay()
    {
        return group("Indemnizatii de boala:", {matrix({
                                                   {stretch(), label("Cazuri"), label("Zile"), label("Sume")},
                                                   {label("BASS").chars(12), amount("cmcazs").readOnly(),
                                                    amount("cmziles").readOnly(), pensionTerm("cmsumas")},
                                                   {label("145/97"), amount("cmcaza").readOnly(),
                                                    amount("cmzilea").readOnly(), pensionTerm("cmsumaa")},
                                               })});
    }

    Control pension()
    {
        return group("CAS", {
                                amount("pensbaza", "Fond CAS").readOnly(),
                                text("Angajator", {Kind::Num, [this] { return Value(declaration.cas); }})
                                    .chars(13)
                                    .readOnly(),
                                pensionTerm("pensie", "Angajati"),
                                amount("penstot", "Total CAS").readOnly().bold(),
                            });
    }

    Control unemployment()
    {
        const Action settle = [this] { settleEmployerUnemployment(capp, declaration); };
        return group("Somaj", {
                                  amount("somaj5baza", "Salariu brut realizat").onChange(settle),
                                  amount("somaj5", "Somaj Firma"),
                                  amount("somaj1baza", "Sal. incadrare"),
                                  amount("somaj1", "Somaj Angajati"),
                              });
    }

    Control riskFund()
    {
        return group("Fondul Risc",
                     {
                         amount("fonds", "Baza").onChange([this] { settleRiskFund(capp, declaration); }),
                         amount("total", "Total").readOnly().bold(),
                         stretch(),
                     });
    }

    Control pensionTerm(const char* field, std::string caption = {})
    {
        return amount(field, std::move(caption)).onChange([this] { settlePension(declaration); });
    }

    bool queryUnload() override
    {
        if (!scriebuffer())
            return false;
        salvdate(capp, declaration);
        return true;
    }

    Decldm declaration;
};

} // namespace

void actdm(std::optional<Month> calculated)
{
    LabourDeclarationDialog dialog(calculated ? declarationAfterPayroll(capp, *calculated)
                                              : workingDeclaration(capp));
    if (calculated) {
        dialog.calculate();
        guarded([&] { CasDetails(capp, *calculated).finish(); });
    }
    dialog.run();
}

} // namespace brv
