#include "frame/companies.h"
#include "frame/wiping.h"
#include "payroll/archive/closing.h"
#include "payroll/calculation/readiness.h"
#include "support/activity_log.h"
#include "support/desk.h"
#include "tables/arhiva.h"
#include "tables/catalogue.h"
#include "tables/locm.h"

#include <set>

namespace brv::test {
namespace {

struct Wiping : Company {
    InitFis entry(const char* table) const
    {
        return db().first<InitFis>(Query().is("fisier", table)).value();
    }
};

TEST_F(Wiping, EveryTableOfACompanysRecordsIsOffered)
{
    // What a company keeps when it starts afresh: its identity, and code lists.
    const std::set<std::string_view> kept = {"firma", "conturi", "conturi2018", "contset", "contset2018"};

    int offered = 0;
    for (const Home home : {Home::Company, Home::Shared})
        for (const Table* table : schemaOf(home).tables) {
            if (kept.contains(table->name) || (home == Home::Shared && !table->find("firma")))
                continue;
            const char* tip = home == Home::Shared ? "T" : "";
            ++offered;
            EXPECT_EQ(db().count<InitFis>(where("fisier = ? AND tip = ?", table->name, tip)), 1)
                << "Add the line \"<next cod>,<name for the user>," << table->name << ',' << tip
                << "\" to installation/tabele/init_fis.csv, or name the table in `kept` above.";
        }
    EXPECT_EQ(db().count<InitFis>(), offered) << "init_fis.csv must name no other table.";
}

TEST_F(Wiping, TakesOnlyTheChosenTablesOfTheCurrentCompany)
{
    Database other = office.databaseOf(addCompany(office, "ALTA"));
    hire(5000, [](Sal& row) { row.deleted = true; });
    store(Sal2{.coda = 1});
    store(Valid{.firma = 1});
    store(Valid{.firma = 2});

    wipe(office, user, {entry("sal"), entry("locm"), entry("valid")});
    EXPECT_FALSE(db().exists<Sal>(Query().withDeleted()) || db().exists<Locm>());
    EXPECT_TRUE(db().exists<Sal2>() && other.exists<Locm>());
    EXPECT_EQ(db().count<Valid>(), 1);
    EXPECT_EQ(db().first<Valid>()->firma, 2);
}

TEST_F(Wiping, StopsAtATableThatItCannotHave)
{
    store(Sal2{.coda = 1});
    for (const InitFis& wrong : {InitFis{.nume = "X", .fisier = "sal2; DROP TABLE sal"},
                                 {.nume = "X", .fisier = "difproc"},
                                 {.nume = "X", .fisier = "soc", .tip = "T"}}) {
        hire(5000);
        EXPECT_EQ(refusalOf([&] {
                      wipe(office, user, {entry("sal"), wrong, entry("sal2")});
                  }),
                  "Nu am putut deschide fisierul : X");
        EXPECT_FALSE(db().exists<Sal>());
    }
    EXPECT_TRUE(db().exists<Sal2>());
    EXPECT_TRUE(has(activityLog(office), "[initializare]\tAngajati\r\n"));
    EXPECT_FALSE(has(activityLog(office), "\tX"));
}

// The archive's copy gives back what a closed month loses behind the program's back, not what its user
// wiped on purpose.
TEST_F(Wiping, AWipedArchiveStaysWipedThoughItsMonthsWereClosed)
{
    const Month february{2025, 2};
    keepInArchive(hire(5000), february);
    closeMonth(office, february);
    ASSERT_EQ(calcSal(office), std::nullopt);

    wipe(office, user, {entry("arhiva1")});
    user.messages.clear();
    EXPECT_TRUE(calcSal(office, user));
    EXPECT_EQ(user.messages, Texts{});
    EXPECT_FALSE(db().exists<Arhiva1>(Query().withDeleted()));
}

using WipingWindow = Desk;

TEST_F(WipingWindow, WipesOnlyAfterTheCodeIsCopied)
{
    const std::string wipeButton = "Vreau sa STERG DEFINITIV datele de mai sus";
    hire(5000);
    start();
    choose("Intretinere/3. Initializare date");
    tick("Toate");
    press(wipeButton);
    const std::string firstCode = shown("cod");
    key("Esc");
    tick("Toate", false);
    pick("fisiere", "Angajati");
    screenshot("initializare");

    press(wipeButton);
    type("confirmare", firstCode);
    press("Confirm STERGEREA");
    EXPECT_EQ(answer(), "Cod incorect!");
    EXPECT_TRUE(db().exists<Sal>());
    type("confirmare", lower(shown("cod")));
    screenshot("confirma");
    press("Confirm STERGEREA");
    EXPECT_EQ(front(), "frmInit");
    EXPECT_TRUE(!db().exists<Sal>() && db().exists<Locm>());
}

} // namespace
} // namespace brv::test
