#include "declarations/d100/import_files.h"
#include "declarations/d100/obligations.h"
#include "declarations/ui/windows.h"
#include "frame/ui/form.h"
#include "platform/text.h"

#include <algorithm>

namespace brv {
namespace {

using namespace d100;

class D100Dialog : public form_modal {
public:
    D100Dialog() : form_modal("frmDecl100", "Declaratia 100")
    {
        const Action endPeriod = [this] { last = periodEnd(capp.trimsan, last); };
        last = {std::clamp(capp.month.year, firstYear, lastYear), capp.month.month};
        endPeriod();
        if (folder.empty())
            folder = capp.folder.string();

        layOut({
            spinner("Luna", &last.month)
                .named("luna")
                .range(1, 12)
                .step(periodLength(capp.trimsan, lastYear))
                .onChange(endPeriod)
                .enabledWhen([this] { return periodLength(capp.trimsan, last.year) < 12; }),
            spinner("An", &last.year).named("an").range(firstYear, lastYear).onChange(endPeriod),
            folderBox("Director declaratie", &folder),
            buttons({button("Corect", [this] { declare(); }).isDefault(), exitButton()}),
        });
    }

private:
    void declare()
    {
        folder = trim(folder);
        if (folder.size() > 1 && (folder.ends_with('/') || folder.ends_with('\\')))
            folder.pop_back();
        if (faDecl100(capp, user(), last, folder) && !capp.salvvar("dir100", folder))
            throw Refusal(settingsNotSaved);
    }

    Month last;
    std::string folder = capp.setting("dir100").value_or("");
};

} // namespace

void decl100()
{
    D100Dialog().run();
}

} // namespace brv
