#include "app/calculation.h"
#include "inputs/medical/certificates.h"
#include "support/activity_log.h"
#include "support/desk.h"
#include "tables/timesheet.h"

namespace brv::test {
namespace {

struct TimesheetWindows : Desk {
    void openSheet()
    {
        start();
        choose("Actualizare/1. Personal/6. Pontaj Zilnic");
    }

    /// Each entry followed by the key.
    void enter(const Texts& entries, const char* move = "Return")
    {
        for (const std::string& entry : entries) {
            typeOn(entry);
            key(move);
        }
    }

    void enterTwoWeeksOfIllness(const char* button)
    {
        press(button);
        press("adaugaCertificat");
        type("data", "03032025");
        // Twelve days are more than a family doctor may give.
        type("data3", "14032025");
        EXPECT_EQ(answer(), medical::beyondFamilyDoctorWarning);
        for (const auto& [box, text] :
             {std::pair{"serie", "A"}, {"numar", "1"}, {"baza", "30000"}, {"zmed", "126"}})
            type(box, text);
        press("Iesire");
    }

    std::string days(int line, int first, int last)
    {
        const Texts cells = split(rowsOf("pontaj").at(line), '|');
        return join({cells.begin() + first, cells.begin() + last + 1}, "|");
    }
};

TEST_F(TimesheetWindows, FilledFromTheKeyboard)
{
    workIn({2025, 2});
    hire(5000);
    hire(5000);
    openSheet();
    EXPECT_EQ(split(rowsOf("pontaj").front(), '|').size(), 1u + 28);

    enter({"8", "co", "10", "n", "7", "6"});
    EXPECT_EQ(days(0, 1, 11), "||8|CO|10|N|7|||6|");
    enter({"25"}, "Right");
    EXPECT_EQ(answer(), "Nu se pot ponta mai mult de 24 de ore intr-o zi!");
    enter({"4"}, "Down");
    enter({"5"}, "Tab");
    enter({"9"}, "Esc");
    EXPECT_EQ(days(0, 11, 12) + " " + days(1, 11, 12), "4| 5|");

    key("Left");
    pick("Completare", "La fel");
    press("restul lunii");
    press("OK");
    key("Del");
    EXPECT_EQ(days(1, 10, 17), "||5|5|5|||5");

    typeOn("3");
    press("Iesire");
    EXPECT_EQ(db().first<Pz>(where("coda = 2 AND data = ?", Date(2025, 2, 11)))->ore, "3");
}

TEST_F(TimesheetWindows, GivesThePayOfTheSameMonthTypedIntoTheEmployeeWindow)
{
    const auto withNightBonus = [](Sal& row) { row.spno = 25; };
    hire(5000, withNightBonus);
    hire(5000, withNightBonus);
    openSheet();
    enterTwoWeeksOfIllness("CM");
    press("Luna intreaga");
    typeCell("pontaj", 0, 17, "co");
    typeCell("pontaj", 0, 18, "10");
    key("Left");
    doubleClick("pontaj");
    type("Ore suplimentare", "11");
    press("Salveaza");
    EXPECT_EQ(answer(), "Numarul orelor suplimentare nu poate depasi numarul orelor lucrate!");
    type("Ore suplimentare", "2");
    type("Ore noapte", "4");
    tick("neinclus in ore ef. lucr.");
    screenshot("pzs");
    press("Salveaza");
    EXPECT_EQ(days(0, 13, 19), "CB|CB|||CO|10|8");
    key("Down");
    screenshot("pz");
    press("Calcul pontaj");
    EXPECT_TRUE(has(activityLog(office), "[calcul_pontaj_zilnic]\tan=2025\tluna=3"));

    press("Iesire");

    // Of 21 working days, 10 are sick leave and one is holiday; one day has two hours more.
    choose("Actualizare/1. Personal/1. General");
    key("Ctrl+End");
    enterTwoWeeksOfIllness("Concedii Medicale");
    for (const auto& [box, text] : {std::pair{"oel", "80"}, {"osup100", "2"}, {"ono", "4"}, {"zco", "1"}})
        type(box, text);
    key("Ctrl+S");
    EXPECT_EQ(contract(2).sumacm10, 893);

    ASSERT_TRUE(calculateMonth(office, user));
    for (const char* field :
         {"stoel", "co", "snop", "sumasup100", "salbrut", "strei", "fdsanimp", "impozit", "restpl"}) {
        EXPECT_EQ(Record(contract(1)).get(field), Record(contract(2)).get(field)) << field;
        EXPECT_GT(Record(contract(1)).get(field).number(), 0) << field;
    }
}

TEST_F(TimesheetWindows, OtherTicketsGoToEveryContract)
{
    hire(5000, [](Sal& row) { row.nrtic = 20; });
    hire(5000, [](Sal& row) { row.cm = "PS"; });
    office.valtic = 15;
    start();
    choose("Diverse/l. Alte tichete");
    type("Valoare", "40.5");
    press("Seteaza");
    EXPECT_EQ(note(), "Valoare tichete modificata");
    EXPECT_EQ(cat(contract(1).sumatic, " ", contract(2).sumatic, " ", contract(2).evatic),
              "340.50 40.50 40.50");
    screenshot("altetic");
}

} // namespace
} // namespace brv::test
