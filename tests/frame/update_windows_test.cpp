#include "frame/version.h"
#include "support/desk.h"
#include "support/download_server.h"

#include <QTest>
#include <QWidget>

namespace brv::test {
namespace {

class UpdateWindows : public Desk {
protected:
    UpdateWindows()
    {
        EXPECT_TRUE(office.salvvar({{"server", server.address()}, {"updatekey", server.publicKey()}}));
    }

    /// Gives the program turns until the timer or the server has had its say.
    void waitUntil(const std::function<bool()>& done)
    {
        for (int turn = 0; turn < 1000 && isRunning() && !done(); ++turn)
            act([] { QTest::qSleep(20); });
    }

    void waitForMessage()
    {
        waitUntil([this] { return front() == "form_mesaj"; });
    }

    void confirmUpdate()
    {
        choose("Despre");
        press("Actualizare");
        press("Actualizeaza");
        EXPECT_EQ(answer("Da"), "Sigur doriti inchiderea si actualizarea programului ?");
    }

    DownloadServer server;
};

TEST_F(UpdateWindows, TheAboutBoxAtStartUpChecksButDoesNotUpdate)
{
    server.publish("versbrv.txt", pcversiune());
    launch(installation.path);
    EXPECT_FALSE(isVisible("Actualizare"));
    press("Vezi modificari");
    EXPECT_TRUE(has(find("pagina")->property("plainText").toString().toStdString(), "Ce este nou"));
    screenshot("news");
    key("Esc");
    press("Verifica versiune");
    waitForMessage();
    EXPECT_EQ(answer(), "Aveti instalata ultima versiune a programului.");
}

TEST_F(UpdateWindows, TheUpdaterStartsOnlyAfterEveryWindowHasClosed)
{
    const Path updater = office.folder / "zuvezedi";
    writeFile(updater, "#!/bin/sh\ntouch started\n");
    permissions(updater, std::filesystem::perms::owner_all);
    start();
    choose("Actualizare/2. Locuri de munca");
    type("denloc", "schimbat");

    confirmUpdate();
    waitForMessage();
    answer("Abandon");
    ASSERT_TRUE(isRunning());
    EXPECT_FALSE(isFile(office.folder / "started"));

    confirmUpdate();
    waitForMessage();
    answer("Nu");
    EXPECT_FALSE(isRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return isFile(office.folder / "started"); }, 20000));
}

TEST_F(UpdateWindows, FailuresAreToldInTheWindowsAndAtTheHandOver)
{
    server.publish("upgbrv.exe", "unsigned");
    server.publish("versiune.txt", "J26.0.3");
    start();
    act([] { capp.doform("updatej"); });
    EXPECT_EQ(shown("versiune"), "- neverificat -");
    press("Verifica");
    waitUntil([this] { return shown("versiune") == "J26.0.3"; });
    press("Actualizeaza");
    EXPECT_EQ(answer(), "Calea softului de validare J nu este bine aleasa !");
    screenshot("updatej");
    key("Esc");

    choose("Despre");
    screenshot("about_later");
    press("Actualizare");
    EXPECT_FALSE(isEnabled("cale"));
    press("Descarca");
    waitUntil([this] { return shown("mesaj").starts_with("Semnatura"); });
    EXPECT_EQ(shown("mesaj"), "Semnatura fisierului nu este valida!");
    screenshot("upgrade");
    press("Local");
    press("Descarca");
    EXPECT_EQ(answer(), "Cale fisier eronata !");

    press("Actualizeaza");
    answer("Da");
    waitForMessage();
    EXPECT_EQ(answer(), "Actualizarea nu a putut fi pornita!");
    EXPECT_FALSE(isRunning());
}

} // namespace
} // namespace brv::test
