#include "frame/declaration_settings.h"
#include "frame/ui/form.h"
#include "frame/ui/windows.h"

namespace brv {
namespace {

class NameTemplatesDialog : public form_modal {
public:
    NameTemplatesDialog() : form_modal("frmFormNume", "Format nume fisiere")
    {
        const Firma firma = capp.firma();
        layOut({
            text("Nume fisier 1", &first).grows(),
            text("Nume fisier 2", &second).grows(),
            group("Caracterele speciale sunt:",
                  {
                      label("! - pentru codul fiscal"),
                      label("? - pentru an (din 4 cifre)"),
                      label("# - pentru ultimele 2 cifre ale anului"),
                      label("$ - pentru luna (din 2 cifre)"),
                      label("% - pentru luna (din 1 sau 2 cifre)"),
                      label("& - pentru abreviere judet"),
                  }),
            row({label("Exemplu:"), label("cm1_!_?$_&").bold(), label("inseamna"),
                 label(cat("cm1_", firma.codfisc, "_", capp.month.yyyymm(), "_", firma.casa_san))
                     .named("exemplu")
                     .bold(),
                 stretch()}),
            buttons({button("Corect", [this] { save(); }).isDefault(), exitButton()}),
        });
    }

private:
    void save()
    {
        storeNameTemplates(capp, first, second);
        user().note("Setarile au fost salvate");
        accept();
    }

    std::string first = capp.numefis1, second = capp.numefis2;
};

} // namespace

void formnume()
{
    NameTemplatesDialog().run();
}

} // namespace brv
