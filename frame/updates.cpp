#include "frame/updates.h"

#include "frame/version.h"
#include "platform/desktop.h"
#include "platform/download.h"
#include "platform/signature.h"
#include "platform/text.h"
#include "platform/zip_archive.h"

namespace brv {
namespace {

const std::string agent = "Zelvor Software";
const std::string installerName = "upgbrv.exe";
const std::string packageName = "dukintegrator.zip";

const std::string waiting = "Asteptati...";
const std::string downloaded = "Fisier descarcat...";
const std::string failed = "Eroare...";
const std::string notDownloaded = "Fisierul nu poate fi descarcat!";
const std::string badSignature = "Semnatura fisierului nu este valida!";
const std::string noServer = "Nu este setat niciun server de actualizari.";

std::string serverOf(const Office& office)
{
    return trim(office.setting("server").value_or(""));
}

// Without a server there is no address to try: a path alone would be reported as unreachable.
std::string onServer(const Office& office, const std::string& path)
{
    const std::string server = serverOf(office);
    if (server.empty())
        return {};
    return server + (server.ends_with('/') ? "" : "/") + path;
}

std::string releaseAddress(const Office& office, const std::string& file)
{
    return onServer(office, "download/upgrade/brevana/" + file);
}

std::string publishedVersion(const Office& office, Dialogue& user, const std::string& file)
{
    if (serverOf(office).empty()) {
        user.warn(noServer);
        return {};
    }
    return trim(citesteURL(user, releaseAddress(office, file)).value_or(""));
}

bool isAuthentic(const Office& office, const std::string& url, std::string_view content)
{
    const auto signature = download(url + ".sig", agent);
    return signature && isSignedBy(office.setting("updatekey").value_or(""), content, *signature);
}

bool wasWritten(const std::function<void()>& write)
{
    try {
        write();
        return true;
    } catch (const WriteFailure&) {
        return false;
    }
}

void runInstaller(const Office& office, const std::string& program, const StatusLine& show)
{
    const Path installer = office.folder / installerName;
    if (program.empty() || !wasWritten([&] { writeFile(installer, program); }))
        return show(notDownloaded);

    // Where the right cannot be given, the start fails and says so.
    std::error_code ignored;
    permissions(installer, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add, ignored);
    show(startProgram(installer.string(), {"-ao", "-y"}, office.folder) ? "Fisier dezarhivat" : failed);
}

// The package holds the folder "dist" itself, so it is unpacked one level above the jar.
Path validatorHome(const Office& office)
{
    const Path dist = Path(replaceAll(trim(office.softj), "\\", "/")).parent_path();
    if (lower(dist.filename().string()) != "dist")
        throw Refusal("Calea softului de validare J nu este bine aleasa !");
    if (!isFolder(dist.parent_path()))
        throw Refusal("Directorul selectat nu exista !");
    return dist.parent_path();
}

} // namespace

std::string unreachable(const std::string& url)
{
    return "Adresa internet inaccesibila.\r\n" + url;
}

std::optional<std::string> citesteURL(Dialogue& user, const std::string& url)
{
    if (!hasNetworkFor(url)) {
        user.warn("Nu se poate stabili o conexiune la internet.");
        return std::nullopt;
    }
    auto content = download(url, agent);
    if (!content)
        user.warn(unreachable(url));
    return content;
}

void checkVersion(const Office& office, Dialogue& user)
{
    const std::string newest = publishedVersion(office, user, "versbrv.txt");
    if (newest > pcversiune())
        user.warn("Versiune noua gasita: " + newest + "\r\nE recomandat sa va actualizati programul.");
    else if (!newest.empty())
        user.inform("Aveti instalata ultima versiune a programului.");
}

std::string changesAddress(const Office& office)
{
    return onServer(office, "brvnews.html");
}

void downloadInstaller(const Office& office, Dialogue& user, const StatusLine& show)
{
    show(waiting);
    if (serverOf(office).empty()) {
        user.warn(noServer);
        return show(failed);
    }
    const std::string url = releaseAddress(office, installerName);
    const auto program = citesteURL(user, url);
    show(program ? downloaded : failed);
    if (!program || program->empty())
        show(notDownloaded);
    else if (!isAuthentic(office, url, *program))
        show(badSignature);
    else
        runInstaller(office, *program, show);
}

void takeLocalInstaller(const Office& office, Dialogue& user, const Path& installer, const StatusLine& show)
{
    show(waiting);
    if (!isFile(installer) || lower(installer.filename().string()) != installerName) {
        user.error("Cale fisier eronata !");
        return show(failed);
    }
    runInstaller(office, readFile(installer).value_or(""), show);
}

std::optional<std::string> unpackedVersion(const Office& office)
{
    for (const char* name : {"brevana", "brevana.exe"})
        if (const auto version = versionOfProgram(office.folder / "tempupg" / name))
            return version;
    return std::nullopt;
}

bool startUpdater(const Path& folder)
{
    return startProgram((folder / "zuvezedi").string(), {}, folder);
}

std::optional<ValidatorRelease> newestValidator(const Office& office, Dialogue& user)
{
    const std::string version = publishedVersion(office, user, "versiune.txt");
    if (version.empty())
        return std::nullopt;
    return ValidatorRelease{version, releaseAddress(office, packageName)};
}

void updateValidator(const Office& office, Dialogue& user, const std::string& fisier, const StatusLine& show)
{
    const Path home = validatorHome(office);
    if (fisier.empty())
        throw Refusal("Verificati mai intai versiunea de pe internet !");

    show(waiting);
    const std::string package = citesteURL(user, fisier).value_or("");
    if (package.empty())
        return show("");
    show(downloaded);
    if (!isAuthentic(office, fisier, package))
        return show(badSignature);
    const auto archive = ZipArchive::read(package);
    if (!archive)
        return show("Arhiva nu este valida!");
    if (!wasWritten([&] { writeFile(home / packageName, package); }))
        return show(notDownloaded);
    show(wasWritten([&] { archive->unpackInto(home); }) ? "Fisierul dezarhivat" : failed);
}

} // namespace brv
