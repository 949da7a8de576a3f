#include "inputs/medical/certificates.h"
#include "support/desk.h"
#include "tables/arhiva.h"

namespace brv::test {
namespace {

using medical::beyondFamilyDoctorWarning;

struct LeaveWindows : Desk {
    Sal person = hire(5000);
    std::optional<CertificateTotals> totals;

    void archive(const Sal& contract, Month month)
    {
        keepInArchive(contract, month, [](Arhiva1& row) {
            row.fdsancas = 8;
            row.oel = 160;
            row.salbrut = 4000;
        });
    }

    void openCertificates()
    {
        start();
        act([this] {
            totals = capp.doform<CertificateTotals>("omcm", CertificatesOf{person.coda, person.cnp});
        });
    }

    void addCertificate(const char* first, const char* last, const char* number)
    {
        press("adaugaCertificat");
        EXPECT_EQ(focused(), "data2");
        type("data2", first);
        type("data", first);
        type("data3", last);
        type("serie", "ccmaa");
        type("numar", number);
    }

    std::string split()
    {
        return cat(shown("zilefirma"), "+", shown("zilecas"), " ", shown("sumafirma"), "+", shown("sumacas"));
    }

    Concmed granted(const Sal& holder, Date day, int tip = 1)
    {
        Concmed c;
        c.cod = db().count<Concmed>() + 1;
        c.coda = holder.coda;
        c.luna = day.yearMonth().serial();
        c.data = c.data2 = day;
        c.data3 = day + 2;
        c.serie = "CCMAA";
        c.numar = cat(c.cod);
        c.tip = tip;
        c.internare = tip == 8;
        c.numemedic = "Dr. Țăranu";
        c.tipr = "A";
        return store(c);
    }
};

TEST_F(LeaveWindows, CertificateAndItsContinuationAreEnteredAndSummed)
{
    archive(person, {2025, 2});
    openCertificates();
    EXPECT_EQ(shown("txtSal"), "200.00");
    EXPECT_EQ(shown("lblTot"), "Total:        4000 lei -  20 zile");
    EXPECT_FALSE(isEnabled("serie"));

    addCertificate("03032025", "05032025", "101");
    EXPECT_EQ(split(), "3+0 450+0");

    press("adaugaVenit");
    for (const char* typed : {"1", "2025", "10", "0", "5000"}) {
        typeOn(typed);
        key("Return");
    }
    press("Recalculeaza Medie");
    EXPECT_EQ(rowsOf("grdS"), (Texts{"1|2|2025|20|4000", "0|1|2025|10|5000"}));

    addCertificate("06032025", "14032025", "102");
    EXPECT_EQ(split(), "3+4 675+900");
    tick("contin");
    EXPECT_EQ(split(), "2+5 300+750");
    EXPECT_EQ(shown("numari") + " " + shown("data_cmi"), "101 03/03/2025");
    type("dif_21a", "10");
    screenshot("omcm");

    type("zilecas", "4");
    EXPECT_EQ(split(), "2+4 300+600");
    selectRow("certificate", 0);
    selectRow("certificate", 1);
    EXPECT_EQ(split(), "2+5 300+750");

    press("Istoric CM");
    EXPECT_EQ(rowsOf("grdcm").back(), "06.03.2025|06.03.2025|14.03.2025|CCMAA|102|cont|01|9|7|2|5|300|750||");
    screenshot("frm_istoric");
    key("Esc");
    press("Venituri baza");
    EXPECT_TRUE(has(printout(), "CCMAA 102 01 06/03/2025 14/03/2025 200,00 75 2 300 5 760"));

    key("Esc");
    ASSERT_TRUE(totals);
    EXPECT_EQ(cat(totals->zcmfp, " ", totals->zcmcas, " ", totals->fdsannet, " ", totals->sumacm10, " ",
                  totals->sumacmcas),
              "5 5 2 750 760");
}

// Law 141/2025: 55 % for an illness of up to 7 days, 65 % for 8 to 14; an average of 200 lei.
TEST_F(LeaveWindows, OrdinaryIllnessIsProposedThePercentOfItsLength)
{
    workIn({2025, 11});
    archive(person, {2025, 10});
    openCertificates();
    EXPECT_EQ(shown("txtSal"), "200.00");

    // Monday 3 to Friday 7 November: 5 employer days of 110 lei.
    addCertificate("03112025", "07112025", "101");
    EXPECT_EQ(shown("procent") + " " + split(), "55 5+0 550+0");

    // 8 to 14 November alone is 7 days; with the 5 before it, 12 days, all paid by the fund, and
    // the first 5 days brought up from 110 to 130 lei.
    addCertificate("08112025", "14112025", "102");
    EXPECT_EQ(shown("procent") + " " + split(), "55 3+2 330+220");
    tick("contin");
    EXPECT_EQ(shown("procent") + " " + split() + " " + shown("dif_20a"), "65 0+5 0+650 100");
    screenshot("omcm-percent");
    // A continuation ticked by mistake takes its difference with it when it is cleared.
    tick("contin", false);
    EXPECT_EQ(shown("procent") + " " + split() + " " + shown("dif_20a"), "55 3+2 330+220 0");
    tick("contin");
    EXPECT_EQ(shown("procent") + " " + split() + " " + shown("dif_20a"), "65 0+5 0+650 100");
    type("procent", "75");
    selectRow("certificate", 0);
    selectRow("certificate", 1);
    type("data3", "14112025");
    EXPECT_EQ(shown("procent") + " " + split(), "75 0+5 0+750");

    press("adaugaCertificat");
    type("data2", "17112025");
    type("data", "17112025");
    type("data3", "28112025");
    screenshot("omcm-family-doctor");
    EXPECT_EQ(answer(), beyondFamilyDoctorWarning);
    pick("loc", "Spital");
    type("data3", "27112025");
    type("data3", "28112025");
    press("Sterge");
    answer("Da");

    key("Esc");
    ASSERT_TRUE(totals);
    EXPECT_EQ(cat(totals->zcmfp, " ", totals->zcmcas, " ", totals->sumacm10, " ", totals->sumacmcas),
              "5 5 650 750");
}

TEST_F(LeaveWindows, IncompleteCertificateKeepsTheDialogOpen)
{
    openCertificates();
    addCertificate("02032025", "07032025", "101");
    tick("contin");
    EXPECT_EQ(answer(), "Nu am gasit concediul medical anterior!");
    tick("contin", false);

    pick("tip", "Ingrijire copil bolnav");
    EXPECT_FALSE(isEnabled("zilefirma"));
    press("Iesire");
    const std::string faults = answer();
    EXPECT_TRUE(has(faults, "baza, numarul de zile si media"));
    EXPECT_TRUE(has(faults, "CNPul copilului"));

    type("cnpcopil", "6200101123456");
    type("baza", "1000");
    type("zmed", "3");
    EXPECT_EQ(shown("medie") + " " + split(), "333.33 0+5 0+1417");
    pick("tip", "Boala obisnuita");
    EXPECT_EQ(db().first<Concmed>()->cnpcopil, "");

    press("Sterge");
    answer("Da");
    press("Iesire");
    ASSERT_TRUE(totals);
    EXPECT_EQ(db().count<Concmed>(), 0);
}

TEST_F(LeaveWindows, ChangeOfAnotherUserIsNotOverwritten)
{
    openCertificates();
    press("adaugaCertificat");
    Concmed other = *db().first<Concmed>();
    other.numar = "777";
    store(other);
    type("serie", "A");
    EXPECT_EQ(answer(), Conflict().what());
    EXPECT_EQ(shown("numar") + shown("serie"), "777");
}

TEST_F(LeaveWindows, OldRulesShowLeaveApart)
{
    workIn({2005, 10});
    archive(person, {2005, 9});
    openCertificates();
    EXPECT_EQ(rowsOf("grdS"), Texts{"1|9|2005|20|0|4000|0"});
    EXPECT_TRUE(isEnabled("fara Concedii Medicale"));
    press("adaugaCertificat");
    EXPECT_EQ(shown("tip") + " " + shown("medie"), "Crestere copil 200.0000");
    screenshot("omcm-2005");
}

TEST_F(LeaveWindows, CertificatesAreReportedPrintedAndExported)
{
    const Sal first = hire(5000, [](Sal& row) { row.nume = "ALBU"; });
    for (const Month month : {Month{2010, 4}, {2010, 5}, {2025, 2}, {2025, 2}})
        archive(person, month);
    archive(first, {2025, 2});
    granted(person, {2010, 4, 30});
    granted(person, {2010, 5, 1});
    granted(person, {2025, 2, 10});
    granted(first, {2025, 2, 20}, 8);
    granted(first, {2025, 3, 3});
    start();
    choose("Actualizare/8. Raportare concedii medicale");
    EXPECT_EQ(rowsOf("lstN"), (Texts{"ALBU ION|20/02/2025|CCMAA|4", "ANGAJAT000001 ION|01/05/2010|CCMAA|2",
                                     "ANGAJAT000001 ION|10/02/2025|CCMAA|3"}));
    EXPECT_FALSE(isEnabled("Declaratie existenta"));

    type("Data", "01062010");
    selectRow("lstN", 1);
    doubleClick("lstN");
    press("Declaratie noua");
    type("Data", "05032025");
    press("Adauga toate certificatele");
    EXPECT_EQ(entries("Data"), (Texts{"05/03/2025", "01/06/2010"}));
    EXPECT_EQ(rowsOf("lstN"), Texts{});
    screenshot("rapcm");

    press("Listeaza");
    EXPECT_TRUE(has(printout(), "ALBU ION " + first.cnp + " CCMAA 4 08 20/02/2025 20/02/2025 22/02/2025"));

    const TemporaryFolder exports;
    capp.dirdisc = (exports.path / "missing").string();
    press("Copiaza");
    EXPECT_EQ(answer(), "Fisierul nu a putut fi copiat !");
    capp.dirdisc = exports.path.string();
    press("Copiaza");
    EXPECT_EQ(python("import dbfread, sys\n"
                     "rows = list(dbfread.DBF(sys.argv[1]))\n"
                     "print(len(rows), *rows[0].values(), sep='|')",
                     {(exports.path / "CM_12345674.dbf").string()}),
              cat("2|12345674|", office.firma().den, "|2025-03-05|", first.cnp,
                  "|ALBU ION|CCMAA|4|2025-02-20|2025-02-20|2025-02-22||Dr. Ţăranu|||08|True\n"));
    for (const Path& file : std::filesystem::directory_iterator(installation.path))
        EXPECT_FALSE(contains(file.filename().string(), "CM_")) << file;

    press("Sterge toate certificatele");
    EXPECT_EQ(shown("Data"), "01/06/2010");
    doubleClick("lstCM");
    EXPECT_EQ(shown("Declaratie noua"), "1");
    EXPECT_EQ(rowsOf("lstN").size(), 3u);
}

TEST_F(LeaveWindows, NewReportRemovesNothingOfTheReportOfItsDate)
{
    archive(person, {2025, 2});
    store(Declcm{{2025, 3, 5}, granted(person, {2025, 2, 10}).cod});
    start();
    choose("Actualizare/8. Raportare concedii medicale");
    press("Declaratie noua");
    type("Data", "05032025");
    EXPECT_FALSE(isEnabled("Sterge toate certificatele"));
    press("Declaratie existenta");
    EXPECT_EQ(rowsOf("lstCM").size(), 1u);
    EXPECT_TRUE(isEnabled("Sterge toate certificatele"));
}

TEST_F(LeaveWindows, MarksAreSetForOneMonth)
{
    granted(person, {2010, 1, 4});
    granted(person, {2009, 12, 7});
    const auto marks = [this] {
        return db().select<Concmed>()[0].tipr + "," + db().select<Concmed>()[1].tipr;
    };
    start();
    choose("Diverse/i. Setare Certificate Medicale");
    EXPECT_EQ(entries("Luna"), (Texts{"Decembrie  2009", "Ianuarie   2010"}));
    press("Seteaza");
    EXPECT_EQ(marks(), ",A");
    pick("Luna", "Decembrie");
    press("Rectificative (M)");
    press("Seteaza");
    EXPECT_EQ(marks(), ",M");
    screenshot("rectifcm");
}

} // namespace
} // namespace brv::test
