#include "frame/ui/form.h"
#include "inputs/incomes/ui/income_windows.h"

namespace brv {
namespace {

class BeneficiaryDialog : public form_modal {
public:
    explicit BeneficiaryDialog(const Beneficiary& given)
        : form_modal("frmDateAlteVen", "Modificare date identificare (alte venituri)"), person{given.cnp,
                                                                                               given.name},
          formerCnp(given.cnp)
    {
        edits(person);
        layOut({
            text("CNP", "cnp").digitsOnly(),
            text("Nume", "nume").capitals().chars(48),
            buttons({button("Salveaza", [this] { save(); }).isDefault(), exitButton("Abandon")}),
        });
    }

    Altiang person;

private:
    void save()
    {
        saveBeneficiary(capp.db(), formerCnp, person.cnp, person.nume);
        accept();
    }

    const std::string formerCnp;
};

} // namespace

std::optional<std::string> altevenc(const Beneficiary& person)
{
    BeneficiaryDialog dialog(person);
    return dialog.run() ? std::optional(dialog.person.cnp) : std::nullopt;
}

} // namespace brv
