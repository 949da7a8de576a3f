#include "frame/ui/form.h"
#include "frame/ui/shell/toolkit.h"
#include "frame/ui/windows.h"
#include "frame/version.h"

#include <QLabel>

namespace brv {
namespace {

Control emblem()
{
    auto* picture = new QLabel;
    picture->setPixmap(brv::picture("brv").pixmap(72));
    picture->setContentsMargins(10, 10, 14, 10);
    return widget(picture);
}

Control productName()
{
    auto* name = new QLabel("Brevana");
    name->setStyleSheet("font-size: 28px; font-weight: bold; color: #1e68a0;");
    return widget(name);
}

class AboutBox : public form_modal {
public:
    AboutBox() : form_modal("frmAbout", "Despre", Frame::NoTitleBar)
    {
        layOut({
            row({emblem(), column({productName(), label("Versiunea " + pcversiune()).chars(36),
                                   label("Zelvor Software")})}),
            buttons({exitButton("OK").isDefault()}),
        });
    }
};

} // namespace

void about()
{
    AboutBox().run();
}

void documentatie()
{
    if (!user().open(programFolder() / "help" / "brevana.html"))
        user().error("Documentatia nu a putut fi deschisa!");
}

} // namespace brv
