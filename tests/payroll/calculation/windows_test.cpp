/*
 * Works the calculation windows as a user would, through menu entries, ticks, buttons and keys,
 * and checks both what is shown and what is stored. Each test stores its contracts before start()
 * and reads them back with contract(), by number in the order of hiring. The messages are compared
 * word for word or by a fragment, so a changed text needs a change here too.
 */
#include "personnel/upward_calls.h"
#include "support/desk.h"
#include "tables/arhiva.h"
#include "tables/locm.h"

namespace brv::test {
namespace {

using CalculationWindows = Desk;

TEST_F(CalculationWindows, OneWorkplaceAndThenAll)
{
    Locm depot = db().first<Locm>().value();
    // The copy keeps the other fields of the first workplace, and with its rowid cleared it goes
    // in as a second row.
    depot.rowid = 0;
    depot.locm = 2;
    depot.denloc = "ZONA DEPOZIT";
    store(depot);
    hire(7000, [](Sal& row) { row.oel = 0; });
    hire(7000, [](Sal& row) { row.locm = 2; });
    // The whole month and 2 days of holiday typed for 11 days of a contract without its coefficient,
    // in a company without archive.
    hire(4050, [](Sal& row) {
        // From 17 to 31 March 2025 there are 11 working days, while the hours add up to 184: the
        // 168 of the month and 2 days of 8.
        row.data_ang = {2025, 3, 17};
        row.coef = 0;
        row.zco = 2;
    });
    start();

    choose("Actualizare/3. Calcul");
    EXPECT_TRUE(isFile(office.companyFolder() / "arhiva.db"));
    EXPECT_FALSE(isEnabled("locuri"));
    tick("Toate", false);
    // Rows count from 0, so this is workplace 2, the one of contract 2, whose result is checked
    // below.
    selectRow("locuri", 1);
    screenshot("calcul");
    press("Calculeaza");
    EXPECT_EQ(answer("Nu"), "Salvati persoanele intretinute in luna Martie ?");
    EXPECT_EQ(note(), "Calcul terminat");
    EXPECT_EQ(contract(2).restpl, 4095);

    tick("Toate");
    key("Return");
    const std::string warnings = printout();
    EXPECT_TRUE(has(warnings, "Pontaj gol!"));
    EXPECT_TRUE(has(warnings, "184 ore lucrate si absente, norma 168"));
    EXPECT_TRUE(has(warnings, "184 ore pontate, angajat 11 zile"));
    EXPECT_TRUE(has(warnings, "Coeficient de deducere sub 1 (Calc coef)"));
    EXPECT_TRUE(has(warnings, "Media CO: 0 luni din 3, fara venituri anterioare"));
    answer("Da");
    key("Esc");
    EXPECT_EQ(front(), "");
}

TEST_F(CalculationWindows, OneContractUnlessTheMonthIsClosed)
{
    hire(5000);
    hire(7000);
    start();
    act([] { capp.doform(ContractCalculation::name, ContractCalculation{2}); });
    EXPECT_EQ(front(), "");
    EXPECT_EQ(contract(1).restpl, 0);
    EXPECT_EQ(contract(2).restpl, 4095);

    // From here the month is closed: the direct call and the menu must both refuse, and contract 1
    // keeps its 0.
    store(Valid{office.soc, office.month.ln()});
    act([] { capp.doform(ContractCalculation::name, ContractCalculation{1}); });
    EXPECT_TRUE(has(answer(), "Luna a fost inchisa!"));
    choose("Actualizare/3. Calcul");
    EXPECT_TRUE(has(answer(), "Luna a fost inchisa!"));
    EXPECT_EQ(front(), "");
    EXPECT_EQ(contract(1).restpl, 0);
}

TEST_F(CalculationWindows, TheWageForANetIsShownAndNotStored)
{
    hire(4050);
    hire(4050, [](Sal& row) { row.oel = 0; });
    start();

    choose("Diverse/4. Calcul invers");
    type("Salariu net", "3000");
    screenshot("invers");
    press("Corect");
    EXPECT_EQ(answer(), "Salariu de incadrare :        5063");
    EXPECT_EQ(contract(1).retrib, 4050);
    EXPECT_FALSE(db().exists<Arhiva1>());

    // The second contract has oel 0, so it gets a refusal instead of a wage.
    pick("Angajat", "ANGAJAT000002");
    press("Corect");
    EXPECT_EQ(answer(), "Angajatul nu are pontaj sau norma de ore !");
}

} // namespace
} // namespace brv::test
