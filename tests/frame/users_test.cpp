#include "frame/legacy_scramble.h"
#include "frame/users.h"
#include "support/desk.h"

namespace brv::test {
namespace {

using UserAccounts = Desk;

TEST_F(UserAccounts, TheStartUpPairServesOnlyWhileThereIsNoUser)
{
    EXPECT_FALSE(logOn(office, "admin", " "));
    ASSERT_TRUE(logOn(office, "Admin", "start"));
    EXPECT_FALSE(logOn(office, "admin", "other"));

    start();
    choose("Diverse/c. Utilizatori");
    EXPECT_EQ(answer(), "Tabela nu contine nici o inregistrare. Intrati in modul 'Adaugare'.");
    type("txtUser", "Maria");
    key("Ctrl+S");
    EXPECT_EQ(answer(), "Completati utilizatorul si parola !!!");
    type("txtPass", "parola12x");
    key("Ctrl+S");
    screenshot("users");
    EXPECT_EQ(shown("txtPass"), "");
    EXPECT_TRUE(logOn(office, "MARIA", "parola12"));
    EXPECT_FALSE(logOn(office, "admin", "start"));

    key("Ctrl+Del");
    answer("Da");
    EXPECT_EQ(answer("Nu"), "Aceasta a fost singura inregistrare. Doriti sa adaugati una noua ?");
    EXPECT_EQ(front(), "");
    EXPECT_TRUE(logOn(office, "admin", "start"));
}

TEST_F(UserAccounts, LegacyRowsMatchOnlyWithTheirConstants)
{
    const LegacyScramble old{
        .key = 9, .complement = 200, .oddRotation = 1, .evenRotation = 4, .endMarker = 1, .filler = 'z'};
    // 'a' xor 8, turned by 1; 200 - 'b' + 2, turned by 4; 'c' + 3, turned by 1.
    ASSERT_EQ(old.citeste("abc", 0), "\xD2\x86\xCC");

    Users row;
    const std::string bytes = *old.citeste(old.umplere("ion", 17) + old.umplere("pw", 8), 25);
    for (const unsigned char byte : bytes)
        row.log += byte < 0x80 ? std::string{char(byte)}
                               : std::string{char(0xC0 | byte >> 6), char(0x80 | (byte & 0x3F))};
    store(row);
    EXPECT_FALSE(isFirstRun(office));
    EXPECT_FALSE(logOn(office, "ion", "pw"));

    ASSERT_TRUE(office.salvvar({{"legacy_key", 9},
                                {"legacy_complement", 200},
                                {"legacy_odd", 1},
                                {"legacy_even", 4},
                                {"legacy_end", 1},
                                {"legacy_fill", int('z')}}));
    EXPECT_TRUE(logOn(office, "Ion", "pw"));
    EXPECT_FALSE(logOn(office, "ion", "PW"));
    EXPECT_EQ(userName(office, row), "ion");
}

TEST_F(UserAccounts, TheLockedScreenIsLeftOnlyByAPairOrByShuttingDown)
{
    start();
    choose("Actualizare/2. Locuri de munca");
    type("denloc", "nesalvat");
    choose("Diverse/b. Autentificare");
    key("Esc");
    answer("Abandon");
    EXPECT_EQ(front(), "frmLogon");
    key("Esc");
    answer("Nu");
    EXPECT_FALSE(isRunning());
}

TEST_F(UserAccounts, ADamagedCompanyIsReportedOnlyAfterTheLogon)
{
    ASSERT_TRUE(logOn(office, "a", "b"));
    writeFile(Office::databaseIn(office.companyFolder()), "damaged");
    launch(installation.path);
    press("OK");
    type("txtUser", "a");
    type("txtPass", "b");
    press("OK");
    EXPECT_EQ(answer(), "Nu se poate deschide baza de date a societatii!");
    EXPECT_EQ(front(), "frmSoc");
}

} // namespace
} // namespace brv::test
