#include "declarations/registry/conversion.h"
#include "declarations/ui/windows.h"
#include "frame/ui/form.h"

namespace brv {
namespace {

class RegistryDialog : public form_modal {
public:
    RegistryDialog() : form_modal("frmRevisal", "Preluare persoane din revisal")
    {
        const std::string workbooks = "Fisiere Excel (*.xls)";
        layOut({
            fileBox("Fisier export de pe reges.inspectiamuncii.ro (obligatoriu)", &exportFile, workbooks),
            fileBox("Registrusalariati.xls (optional)", &registerFile, workbooks),
            buttons({button("OK", [this] { convert(); }).isDefault(), exitButton("Abandon")}),
        });
    }

private:
    void convert()
    {
        if (convertRegistryFiles(capp, user(), exportFile, registerFile))
            accept();
    }

    std::string exportFile = capp.revisal1, registerFile = capp.revisal2;
};

} // namespace

void revisal()
{
    RegistryDialog().run();
}

} // namespace brv
