#include "app/ordinary_company.h"
#include "inputs/incomes/beneficiaries.h"
#include "inputs/incomes/other_incomes.h"
#include "support/desk.h"

namespace brv::test {
namespace {

using OtherIncomes = Desk;

TEST_F(OtherIncomes, TheTypeDecidesWhatStaysAndTheTax)
{
    const struct {
        const char* type;
        int payment, function, year;
        /// From `tipp` on, in the order of the fields.
        const char* kept;
    } cases[] = {
        {"01", 1, 2, 2015, "1 0 0 0 0 0 0 1005 101 0 0 8 9"},
        {"03", 2, 0, 2015, "2 0 0 0 0 0 0 1005 161 0 0 8 9"},
        {"04", 2, 0, 2015, "1 0 0 0 0 0 0 1005 30 0 0 8 9"},
        {"05", 2, 0, 2015, "1 0 2000 2 0 0 0 2000 320 0 0 8 9"},
        {"06", 2, 0, 2015, "1 0 2000 2 0 0 0 0 0 0 0 8 9"},
        {"07", 1, 0, 2015, "2 1 0 0 3 4 5 1005 161 0 0 8 9"},
        {"07", 1, 2, 2015, "2 2 0 0 3 0 0 1005 161 0 0 8 9"},
        {"08", 1, 1, 2015, "2 0 0 0 0 0 0 1005 161 6 7 8 9"},
        {"08", 1, 1, 2016, "2 0 0 0 0 0 0 1005 50 6 7 8 9"},
        {"14", 1, 0, 2015, "2 0 0 0 0 0 0 1005 20 0 0 8 9"},
        {"17", 2, 0, 2015, "1 0 0 0 0 0 0 1005 161 0 0 8 9"},
        {"18", 1, 0, 2015, "2 0 0 0 0 0 0 1005 251 0 0 8 9"},
    };
    for (const auto& c : cases) {
        Alteven income{{}, "", 1, c.type, c.payment, c.function, 2000, 2, 3, 4, 5, 1005, 77, 6, 7, 8, 9};
        schimbatip(income);
        income.imp = proposedTax(income, c.year);
        Texts kept;
        for (const Field& field : Alteven::table().fields.subspan(4))
            kept.push_back(field.get(&income).text());
        EXPECT_EQ(join(kept, " "), c.kept) << c.type;
    }
}

TEST_F(OtherIncomes, APersonIsNamedByHisCurrentContractFirst)
{
    const std::string cnp = ordinaryCnp(50);
    for (const char* name : {"VECHI", "NOU"})
        hire(5000, [&](Sal& row) {
            row.cnp = cnp;
            row.nume = name;
            row.deleted = row.nume == "VECHI";
        });
    store(Altiang{cnp, "STRAIN"});
    const Sal former = hire(5000, [](Sal& row) { row.deleted = true; });
    hire(5000, [](Sal& row) { row.prenume = ""; });

    const Beneficiaries known = knownBeneficiaries(db());
    EXPECT_EQ(known.size(), 2u);
    EXPECT_EQ(known.at(cnp).name, "NOU ION");
    EXPECT_TRUE(known.at(former.cnp).isEmployee);
}

TEST_F(OtherIncomes, AnIncomeIsAddedRefusedAsADoubleAndDeleted)
{
    const Sal employee = hire(5000);
    start();
    choose("Actualizare/9. Alte venituri D205");
    press("Adauga");
    EXPECT_EQ(shown("data"), "01/03/2025");
    EXPECT_FALSE(isEnabled("ded"));
    press("Modifica");
    EXPECT_EQ(answer(), "Nu se poate modifica numele pentru angajatii preluati din personal!");
    pick("tipv", "08. Venituri din dividende");
    type("baza", "1000");
    EXPECT_EQ(shown("imp"), "50");
    type("imp", "100");
    type("divid_d", "1000");
    screenshot("altevenm");
    press("Salveaza");
    EXPECT_EQ(rowsOf("venituri"), Texts{cat("01/03/2025|", employee.nume, " ION (", employee.cnp,
                                            ")|08|Da|Da|1000|100|0|0|0|0|0|1000|0")});

    press("Modifica");
    EXPECT_EQ(shown("imp"), "100");
    type("data", "");
    press("Salveaza");
    EXPECT_EQ(answer(), "Completati data !");
    press("Abandon");

    press("Adauga");
    press("Salveaza");
    EXPECT_TRUE(has(answer(), "Nu se pot introduce doua inregistrari"));
    type("data", "05/02/2024");
    press("Salveaza");
    screenshot("alteven");
    tick("An");
    EXPECT_EQ(rowsOf("venituri").size(), 1u);
    tick("An", false);
    EXPECT_FALSE(isEnabled("anul"));
    tick("Luna");
    type("luna", "2");
    EXPECT_TRUE(has(join(rowsOf("venituri"), "\n"), "05/02/2024"));
    tick("Tip venit");
    EXPECT_EQ(rowsOf("venituri"), Texts());
    pick("tipv", "08.");
    press("Sterge");
    EXPECT_EQ(answer("Da"), "Doriti sa stergeti aceasta inregistrare ?");
    EXPECT_EQ(db().select<Alteven>().at(0).imp, 100);
    EXPECT_EQ(db().count<Alteven>(), 1);
}

TEST_F(OtherIncomes, IncomesFollowTheirBeneficiaryToANewCode)
{
    const Sal employee = hire(5000);
    const std::string first = ordinaryCnp(50), second = ordinaryCnp(51);
    saveBeneficiary(db(), "", first, " vlad ");
    for (const int day : {1, 2})
        store(Alteven{.data = {2025, 3, day}, .cnp = first, .tipv = "09", .tipp = 2});
    store(Alteven{.data = {2025, 3, 1}, .cnp = employee.cnp, .tipv = "09", .tipp = 2});
    start();
    choose("Actualizare/9. Alte venituri D205");
    press("cauta nume");
    pick("persoana", cat("VLAD (", first, ")"));
    EXPECT_EQ(rowsOf("venituri").size(), 2u);

    press("Modifica");
    press("Modifica");
    type("cnp", "1234567890123");
    press("Salveaza");
    EXPECT_EQ(answer(), "CNP invalid!");
    type("cnp", employee.cnp);
    press("Salveaza");
    EXPECT_EQ(answer(), cat("CNP existent deja!\n", employee.nume, " ION (", employee.cnp, ")"));
    type("cnp", second);
    screenshot("altevenc");
    press("Salveaza");
    press("CNP");
    EXPECT_EQ(shown("cnp"), second + " (VLAD)");
    type("baza", "100");
    press("Salveaza");
    EXPECT_EQ(front(), "frmAlteVenituri205");
    EXPECT_EQ(db().count<Alteven>(where("cnp = ?", second)), 2);
    EXPECT_EQ(db().count<Altiang>(), 1);
}

} // namespace
} // namespace brv::test
