/*
 * Two modal dialogs bring in new versions, one of this program and one of the validator. Both hand
 * show to the functions that do the work, so that progress text lands in message and the form is
 * redrawn. The program's dialog only fetches and asks; once it is accepted, upgrade sets a timer
 * for handOverToUpdater, which ends the program and then starts the updater.
 */
#include "frame/ui/form.h"
#include "frame/ui/shell/toolkit.h"
#include "frame/ui/windows.h"
#include "frame/updates.h"
#include "frame/version.h"
#include "platform/desktop.h"
#include "platform/text.h"

#include <QTimer>
#include <QWidget>

namespace brv {
namespace {

class DownloadDialog : public form_modal {
protected:
    using form_modal::form_modal;

    Control messageLine()
    {
        return label([this] { return message; }).named("mesaj").bold().chars(44);
    }

    // It captures this, so it must not be called once the dialog is gone. message is declared
    // later but touched only when the function runs, by which time it exists.
    const StatusLine show = [this](const std::string& text) {
        message = text;
        refaform();
    };

private:
    std::string message;
};

class ProgramUpdateDialog : public DownloadDialog {
public:
    ProgramUpdateDialog() : DownloadDialog("frmUpgrade", "Actualizare", Frame::NoTitleBar)
    {
        // One test serves both sources: with Internet chosen the changes button is live and the
        // path box and its chooser are off, with Local the reverse.
        const auto local = [this] { return isLocal; };
        const Controls source = {
            row({options("", &isLocal, {{"Internet", false}, {"Local", true}}).horizontal(), stretch(),
                 button("?", [] { showChanges(); }).tip("Vezi modificari").enabledWhen(std::not_fn(local))}),
            row({text("", &installer).named("cale").chars(44).grows().enabledWhen(local),
                 button("...", [this] { chooseInstaller(); }).enabledWhen(local)}),
        };
        layOut({
            label("Versiunea curenta : " + pcversiune()),
            label([this] { return newVersion; }).named("versiuneNoua"),
            group("Sursa actualizare", source),
            messageLine(),
            buttons({button("Descarca", [this] { fetch(); }),
                     button("Verifica", [this] { lookForNewVersion(); }),
                     button("Actualizeaza", [this] { confirm(); }), exitButton()}),
        });
    }

private:
    static void showChanges()
    {
        if (const std::string url = changesAddress(capp); url.empty())
            user().warn("Nu este setat niciun server de actualizari.");
        else if (!url.starts_with("http") || !openAddress(url))
            user().warn(unreachable(url));
    }

    void chooseInstaller()
    {
        // A cancelled choice comes back as an empty path and leaves the earlier one in place.
        if (const Path chosen = user().chooseFile("Fisier", "Fisier (*.exe *.EXE)"); !chosen.empty())
            installer = chosen.generic_string();
    }

    void fetch()
    {
        if (isLocal)
            takeLocalInstaller(capp, user(), trim(installer), show);
        else
            downloadInstaller(capp, user(), show);
    }

    void lookForNewVersion()
    {
        // Without an unpacked version the line keeps what it showed before.
        if (const auto version = unpackedVersion(capp))
            newVersion = "Versiunea noua      : " + *version;
    }

    void confirm()
    {
        if (user().ask("Sigur doriti inchiderea si actualizarea programului ?"))
            accept();
    }

    bool isLocal = false;
    std::string installer, newVersion;
};

class ValidatorUpdateDialog : public DownloadDialog {
public:
    ValidatorUpdateDialog() : DownloadDialog("frmUpdateJ", "Actualizare soft J validare")
    {
        // A check that brings nothing keeps the release found earlier. update works from that
        // stored release and does not check again.
        const auto check = [this] { newest = newestValidator(capp, user()).value_or(newest); };
        const auto update = [this] { updateValidator(capp, user(), newest.fisier, show); };
        layOut({
            row({label("Versiune (internet)"),
                 label([this] { return newest.version; }).named("versiune").bold(), stretch()}),
            messageLine(),
            buttons({button("Verifica", check), button("Actualizeaza", update).isDefault(), exitButton()}),
        });
    }

private:
    // The text stands in the version label until a check succeeds.
    ValidatorRelease newest = {"- neverificat -", ""};
};

// A window that refuses to close calls the update off; the user can ask for it again.
void handOverToUpdater()
{
    // The order matters. The program may have ended during the delay, then iesire has to succeed,
    // and only after that is the updater started. The message appears only when that start fails,
    // not when a window refused to close.
    if (capp.isRunning() && capp.iesire() && !startUpdater(capp.folder))
        user().error("Actualizarea nu a putut fi pornita!");
}

} // namespace

void upgrade()
{
    // The shut-down waits until the handler that asked for it has returned to the main loop.
    constexpr std::chrono::milliseconds tmrUpg{800};
    // The dialog is already destroyed when frontWindow() is called, so the timer is not tied to
    // it. If the window that is found goes away within the 800 ms, Qt drops the call.
    if (ProgramUpdateDialog().run())
        QTimer::singleShot(tmrUpg, frontWindow(), [] { guarded(handOverToUpdater); });
}

void updatej()
{
    ValidatorUpdateDialog().run();
}

} // namespace brv
