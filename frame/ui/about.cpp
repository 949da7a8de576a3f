#include "frame/ui/form.h"
#include "frame/ui/shell/toolkit.h"
#include "frame/ui/windows.h"
#include "frame/updates.h"
#include "frame/version.h"

#include <QLabel>
#include <QTextBrowser>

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

class NewsDialog : public form_modal {
public:
    NewsDialog() : form_modal("frmNews", "Vezi modificari")
    {
        auto* page = new QTextBrowser;
        page->setOpenExternalLinks(true);
        page->document()->setDocumentMargin(24);
        page->setHtml(qs(readFile(programFolder() / "brvnews.html").value_or("")));
        layOut({widget(page).named("pagina").grows(),
                row({stretch(), exitButton("OK").isDefault(), stretch()})});
    }

private:
    void opened() override { root()->showMaximized(); }
};

class AboutBox : public form_modal {
public:
    AboutBox() : form_modal("frmAbout", "Despre", Frame::NoTitleBar)
    {
        layOut({
            row({emblem(), column({productName(), label("Versiunea " + pcversiune()).chars(36),
                                   label("Zelvor Software")})}),
            buttons({
                button("Vezi modificari", [] { NewsDialog().run(); }),
                button("Verifica versiune", [] { checkVersion(capp, user()); }),
                button("Actualizare", [this] { accept(); }).visibleWhen([] { return capp.intrat; }),
                exitButton("OK").named("ok").isDefault(),
            }),
        });
        focus("ok");
    }
};

} // namespace

void about()
{
    const bool wantsUpdate = AboutBox().run();
    if (wantsUpdate)
        upgrade();
}

void documentatie()
{
    if (!user().open(programFolder() / "help" / "brevana.html"))
        user().error("Documentatia nu a putut fi deschisa!");
}

} // namespace brv
