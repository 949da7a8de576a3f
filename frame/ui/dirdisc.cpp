#include "frame/declaration_settings.h"
#include "frame/ui/form.h"
#include "frame/ui/windows.h"

namespace brv {
namespace {

class DeclarationPathsDialog : public form_modal {
public:
    DeclarationPathsDialog() : form_modal("frmDirDisc", "Setari declaratii")
    {
        layOut({
            folderBox("Director declaratii", &exportFolder),
            folderBox("Director D112", &d112Folder, "Director declaratie"),
            fileBox("Soft validare J", &validator, "Programe Java (*.jar)"),
            buttons({button("OK", [this] { save(); }).isDefault(), exitButton("Abandon")}),
        });
    }

private:
    void save()
    {
        storeDeclarationPaths(capp, exportFolder, d112Folder, validator);
        accept();
    }

    std::string exportFolder = capp.dirdisc, d112Folder = capp.dir112, validator = capp.softj;
};

} // namespace

void dirdisc()
{
    DeclarationPathsDialog().run();
}

} // namespace brv
