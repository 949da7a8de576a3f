#include "frame/updates.h"

#include "frame/version.h"
#include "platform/download.h"
#include "platform/signature.h"
#include "support/company.h"
#include "support/download_server.h"

#include <QTest>

namespace brv::test {
namespace {

const std::string installer = "#!/bin/sh\necho \"$@\" > draft && mv draft started\n";

class Updates : public Company {
protected:
    Updates()
    {
        set("server", server.address());
        set("updatekey", server.publicKey());
        office.softj = (validator.path / "dist" / "DUKIntegrator.jar").string();
    }

    void set(const std::string& key, const std::string& value) { ASSERT_TRUE(office.salvvar(key, value)); }

    std::string installerArguments() const
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return isFile(office.folder / "started"); }, 20000));
        return readFile(office.folder / "started").value_or("");
    }

    /// A jar and a folder, then the extra entry with its Unix mode.
    std::string package(const std::string& extra = "dist/config/config.properties",
                        const std::string& mode = "100644") const
    {
        const Path file = office.folder / "made.zip";
        python(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as archive:
    archive.writestr('dist/DUKIntegrator.jar', 'jar' * 50000, zipfile.ZIP_DEFLATED)
    archive.writestr('dist/doc/', '')
    entry = zipfile.ZipInfo(sys.argv[2])
    entry.external_attr = int(sys.argv[3], 8) << 16
    archive.writestr(entry, 'setari')
)",
               {file.string(), extra, mode});
        return readFile(file).value();
    }

    void updateTheValidator() { updateValidator(office, user, server.addressOf("dukintegrator.zip"), show); }

    DownloadServer server;
    TemporaryFolder validator;
    Texts line;
    StatusLine show = [this](const std::string& text) { line.push_back(text); };
};

TEST(Signatures, ThoseMadeWithOpensslVerify)
{
    const std::string key = "gTziBKDyosm048vxaa7Itr8f2RlfantlUImvbNYEZEA=";
    const std::string signature =
        "QAjZJ4lb7JdxtC5AbVYUM9klEE6zG52IyAM1BLbjnoFMzNLVF345rZgiJPmD2oam5HD2cn5xpaoCg7yVsw6dCg==\n";
    EXPECT_TRUE(isSignedBy(key, "program", signature));
    EXPECT_FALSE(isSignedBy(key, "Program", signature));
    EXPECT_FALSE(isSignedBy(key, "program", signature.substr(0, 44)));
}

TEST_F(Updates, OnlyACompleteSuccessfulReplyIsContent)
{
    const std::string bytes("a\0\xFF\r\n", 5);
    server.publish("bytes", bytes);
    server.publish("empty", "");
    EXPECT_EQ(citesteURL(user, server.addressOf("bytes")), bytes);
    EXPECT_EQ(citesteURL(user, server.addressOf("empty")), "");
    server.replyRaw("whole", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nall\r\n0\r\n\r\n");
    server.replyRaw("moved", "HTTP/1.1 302 Found\r\nLocation: whole\r\nContent-Length: 2\r\n\r\nno");
    EXPECT_EQ(citesteURL(user, server.addressOf("moved")), "all");
    EXPECT_TRUE(has(server.requests.front(), "User-Agent: Zelvor Software\r\n"));
    EXPECT_EQ(user.messages, Texts());

    server.replyRaw("cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
    server.replyRaw("chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n");
    for (const std::string& url :
         {server.addressOf("missing"), server.addressOf("cut"), server.addressOf("chunks"),
          "file://" + office.settingsFile().string(), std::string("http://127.0.0.1:1/")}) {
        user.messages.clear();
        EXPECT_EQ(citesteURL(user, url), std::nullopt) << url;
        EXPECT_EQ(user.messages, Texts{"Adresa internet inaccesibila.\r\n" + url});
    }

    server.replyRaw("silent", "");
    EXPECT_EQ(download(server.addressOf("silent"), "test", std::chrono::milliseconds(200)), std::nullopt);
}

TEST_F(Updates, TheServersVersionIsComparedAsText)
{
    const Texts newest = {"Aveti instalata ultima versiune a programului."};
    const std::pair<std::string, Texts> cases[] = {
        {pcversiune() + "\r\n", newest},
        {"0.9.9999", newest},
        {"9.0.0001\n", {"Versiune noua gasita: 9.0.0001\r\nE recomandat sa va actualizati programul."}},
        {"", {}},
    };
    for (const auto& [published, messages] : cases) {
        user.messages.clear();
        server.publish("versbrv.txt", published);
        checkVersion(office, user);
        EXPECT_EQ(user.messages, messages) << published;
    }
}

// An installation without an update server says so, rather than naming a path that has no host.
TEST_F(Updates, WithoutAServerNothingIsFetched)
{
    const std::string noServer = "Nu este setat niciun server de actualizari.";
    set("server", " ");
    checkVersion(office, user);
    EXPECT_FALSE(newestValidator(office, user).has_value());
    downloadInstaller(office, user, show);
    EXPECT_EQ(user.messages, (Texts{noServer, noServer, noServer}));
    EXPECT_EQ(line, (Texts{"Asteptati...", "Eroare..."}));
    EXPECT_EQ(changesAddress(office), "");
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(Updates, ASignedInstallerIsWrittenAndStarted)
{
    server.publishSigned("upgbrv.exe", installer);
    downloadInstaller(office, user, show);
    EXPECT_EQ(line, (Texts{"Asteptati...", "Fisier descarcat...", "Fisier dezarhivat"}));
    EXPECT_EQ(installerArguments(), "-ao -y\n");
}

TEST_F(Updates, NothingIsWrittenWithoutTheMakersSignature)
{
    const auto expectRefused = [&](const char* why) {
        downloadInstaller(office, user, show);
        EXPECT_EQ(line.back(), "Semnatura fisierului nu este valida!") << why;
        updateTheValidator();
        EXPECT_EQ(line.back(), "Semnatura fisierului nu este valida!") << why;
        EXPECT_FALSE(exists(office.folder / "upgbrv.exe")) << why;
        EXPECT_TRUE(is_empty(validator.path)) << why;
    };
    const std::pair<std::string, std::string> files[] = {{"upgbrv.exe", installer},
                                                         {"dukintegrator.zip", package()}};
    for (const auto& [name, content] : files)
        server.publish(name, content);
    expectRefused("no signature");

    for (const auto& [name, content] : files)
        server.publishSigned(name, content);
    set("updatekey", "");
    expectRefused("no key");
    set("updatekey", DownloadServer().publicKey());
    expectRefused("somebody else's key");

    set("updatekey", server.publicKey());
    for (const auto& [name, content] : files)
        server.publish(name, content + "\n");
    expectRefused("changed after signing");
    EXPECT_EQ(user.messages, Texts());
}

TEST_F(Updates, AFailedDownloadOrStartIsNotReportedAsSuccess)
{
    downloadInstaller(office, user, show);
    EXPECT_EQ(line, (Texts{"Asteptati...", "Eroare...", "Fisierul nu poate fi descarcat!"}));
    EXPECT_FALSE(exists(office.folder / "upgbrv.exe"));

    server.publishSigned("upgbrv.exe", "#!/no/such/interpreter\n");
    downloadInstaller(office, user, show);
    EXPECT_EQ(line.back(), "Eroare...");

    server.publishSigned("dukintegrator.zip", package());
    writeFile(validator.path / "dist", "a file where the folder should go");
    updateTheValidator();
    EXPECT_EQ(line.back(), "Eroare...");
}

TEST_F(Updates, ALocalInstallerNeedsOnlyTheRightName)
{
    for (const char* name : {"setup.exe", "UpgBrv.EXE"})
        writeFile(validator.path / name, installer);
    for (const char* name : {"setup.exe", "upgbrv.exe/absent"}) {
        takeLocalInstaller(office, user, validator.path / name, show);
        EXPECT_EQ(line.back(), "Eroare...");
    }
    EXPECT_EQ(user.messages, Texts(2, "Cale fisier eronata !"));

    takeLocalInstaller(office, user, validator.path / "UpgBrv.EXE", show);
    EXPECT_EQ(line.back(), "Fisier dezarhivat");
    EXPECT_EQ(installerArguments(), "-ao -y\n");
}

TEST_F(Updates, TheUnpackedProgramTellsItsVersionWithoutRunning)
{
    EXPECT_EQ(unpackedVersion(office), std::nullopt);
    makeFolder(office.folder / "tempupg");
    create_symlink(programFolder() / "brevana-tests", office.folder / "tempupg" / "brevana");
    EXPECT_EQ(unpackedVersion(office), pcversiune());
}

TEST_F(Updates, TheValidatorIsUnpackedAboveItsDistFolder)
{
    server.publish("versiune.txt", "J26.0.3\r\n");
    server.publishSigned("dukintegrator.zip", package());
    const ValidatorRelease release = newestValidator(office, user).value();
    EXPECT_EQ(release.version, "J26.0.3");

    const auto refusal = [&](const std::string& fisier) {
        return refusalOf([&] { updateValidator(office, user, fisier, show); });
    };
    EXPECT_EQ(refusal(""), "Verificati mai intai versiunea de pe internet !");
    EXPECT_EQ(refusal(release.fisier), "");
    EXPECT_EQ(line.back(), "Fisierul dezarhivat");
    EXPECT_EQ(file_size(validator.path / "dist/DUKIntegrator.jar"), 150000u);
    EXPECT_EQ(readFile(validator.path / "dist/config/config.properties"), "setari");
    EXPECT_TRUE(isFolder(validator.path / "dist/doc") && isFile(validator.path / "dukintegrator.zip"));

    office.softj = (validator.path / "redist/DUKIntegrator.jar").string();
    EXPECT_EQ(refusal(release.fisier), "Calea softului de validare J nu este bine aleasa !");
    office.softj = (validator.path / "absent/DIST/DUKIntegrator.jar").string();
    EXPECT_EQ(refusal(release.fisier), "Directorul selectat nu exista !");
}

TEST_F(Updates, OneBadEntryRefusesTheWholePackage)
{
    const std::string packages[] = {
        package("dist/../../outside"),
        package("..\\outside"),
        package("/tmp/outside"),
        package("C:/outside"),
        package("dist/link", "120777"),
        replaceAll(package(), "setari", "setare"),
        "not an archive",
    };
    for (const std::string& bad : packages) {
        server.publishSigned("dukintegrator.zip", bad);
        updateTheValidator();
        EXPECT_EQ(line.back(), "Arhiva nu este valida!") << &bad - packages;
        EXPECT_TRUE(is_empty(validator.path));
    }
}

} // namespace
} // namespace brv::test
