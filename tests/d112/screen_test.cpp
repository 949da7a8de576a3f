/*
 * Drives the D112 declaration window as a user would and checks the files, tables and messages
 * that result. A test works in a month, hires, calculates it, starts the program and opens the
 * window from the menu, then presses buttons by their captions and reads back the XML, the annexes
 * or the rows stored. The order matters: calculation fills the archive from the hired rows, and
 * the window declares from that archive. Later tests change the archive, the company, the fiscal
 * vector or the stored amounts between these steps, to fix which of them a declaration follows.
 * The program, its database and its folders are shared through the Desk fixture.
 */
#include "app/calculation.h"
#include "d112/declaration.h"
#include "d112/entries/entries.h"
#include "support/desk.h"
#include "support/java_stand_in.h"
#include "tables/arhiva.h"
#include "tables/months.h"
#include "tables/nomenclatures.h"
#include "tables/organisation.h"
#include "written_xml.h"

#include <QLineEdit>

namespace brv::test {

// Desk supplies the database, the office and the means to press, type and read. This class adds
// the usual way into the window and the two lookups that the tests repeat, one for written files
// and one for amounts owed.
class D112Screen : public Desk {
protected:
    // The company's activity must be listed with its risk rate, or a 2017 declaration is refused
    // before it is written. The test that empties that list calls listItsActivity() again to mend
    // it.
    D112Screen() { listItsActivity(); }

    /// On a calculated month with one employee.
    void open(Month month = {2025, 3})
    {
        // The month is set first because the hiring and the calculation both belong to it.
        // Whatever a test needs stored before the calculation, such as subsidies, it stores before
        // calling open().
        workIn(month);
        hire(5000);
        calculateMonth(office, user);
        start();
        choose("Diverse/j. Declaratia 112");
    }

    // Builds the name that the window is expected to give, so file("_rectificativa_1.xml") is
    // d112_2025_03_12345674_EXEMPLUSRL_rectificativa_1.xml in the D112 folder. The default month
    // matches that of open(); a test on another month must pass its own, as in "2017_10". The
    // folder is read at each call, so a test that changes it changes the result too.
    Path file(const std::string& ending, const std::string& month = "2025_03") const
    {
        return cat(capp.dir112, "d112_", month, "_12345674_EXEMPLUSRL", ending);
    }

    // Reads the stored obligation row, not the XML. The query names no month, so it suits tests
    // that declare a single one. A code without a row makes value() throw, which fails the test
    // instead of passing for an amount of 0.
    Number due(int code) const
    {
        return db().first<AngajatorA>(where("a_codoblig = ?", code)).value().a_datorat;
    }
};

// Follows one month through a first declaration without a validator, a rectifying one with it, and
// the two annexes. The missing validator does not stop the writing: the file is there and the
// window shows its path.
TEST_F(D112Screen, WritesTheFileAndHandsItToTheValidator)
{
    const JavaStandIn java;
    open();
    screenshot("decl112");
    press("Corect");
    EXPECT_EQ(answer(), "Softul de validare nu a fost gasit! Declaratia nu a fost validata.");
    // For the 5,000 lei wage: 1250 pension (25 %), 500 health (10 %), 283 income tax and 113 work
    // insurance (2.25 % is 112.5, rounded up) make 2146.
    EXPECT_EQ(readXml(file(".xml")).sum("totalPlata_A"), 2146);
    EXPECT_EQ(shown("written"), file(".xml").string());
    screenshot("decl112-scris");

    press("Setari declaratii");
    // The path goes in through the settings window, so the next declaration must pick it up
    // without the program being restarted.
    type("Soft validare J", java.jar);
    press("OK");
    EXPECT_EQ(shown("softj"), java.jar);
    tick("chkRectif");
    pick("cboRectificativ", "3.Decl.- inspectie fiscala");
    press("Corect");
    // The file to be validated is the last argument of the command, and it must be the rectifying
    // one just written, not the first file that lies beside it.
    EXPECT_EQ(java.call().back(), file("_rectificativa_1.xml"));
    EXPECT_EQ(note(), "Declaratie finalizata");
    EXPECT_EQ(front(), "frmDecl112");
    EXPECT_EQ(readXml(file(".xml"))["d_rec"], 0) << "the initial file stays as it was";
    const Element root = readXml(file("_rectificativa_1.xml"));
    EXPECT_EQ(root["d_rec"], 1);
    // The kind filed is the digit that opens the chosen entry, here the 3 of "3.Decl.- inspectie
    // fiscala".
    EXPECT_EQ(root["tip_rec"], 3);

    press("Anexa 1.1");
    press("Anexa 1.2");
    // Annex 1.2 goes to a file ending in _anexa2, and neither annex name takes the rectification
    // suffix, although the box is still ticked.
    EXPECT_EQ(opened(), (std::vector{file("_anexa11.htm"), file("_anexa2.htm")}));
    // The totals are looked for between > and <, so that they must fill a whole cell: a bare
    // search for 500 would also be satisfied by 1500.
    EXPECT_TRUE(has(*readFile(opened()[0]), cat(">", root.sum("C4_ct"), "<")));
    EXPECT_TRUE(has(*readFile(opened()[1]), cat(">", root.sum("E3_16"), "<")));
}

// Walks the window through several months and checks that the list of kinds is rebuilt each time.
// A chosen kind survives if the new list has the same text; otherwise the window falls back to a
// default of that list.
TEST_F(D112Screen, TheKindsOfRectificationFollowTheMonth)
{
    open({2010, 9});
    EXPECT_EQ(shown("spnAn"), "2011");
    pick("cboRectificativ", "inspectie");
    type("spnAn", "2017");
    EXPECT_EQ(shown("cboRectificativ"), "Decl. rectificativa - inspectie fiscala");
    // The older kinds have no numbers and the list from October 2017 does, so the text chosen for
    // September has no match in it and the choice falls to 6.
    type("spnLuna", "10");
    EXPECT_EQ(entries("cboRectificativ").size(), 9u);
    EXPECT_EQ(shown("cboRectificativ"), "6.Necompletat");

    tick("chkValidare", false);
    press("Corect");
    // Nobody was ever hired for this month. The file still holds the employer and its obligation
    // rows, but no insured person, and no kind of rectification because that box is not ticked.
    const Element empty = readXml(file(".xml", "2017_10"));
    EXPECT_EQ(empty.outline(), "angajator");
    EXPECT_FALSE(empty.has("tip_rec") || empty.all("angajatorA").empty());

    type("spnLuna", "9");
    EXPECT_EQ(shown("cboRectificativ"), "Declaratie rectificativa");

    // Each sort of declaration is offered the kinds that its month's rules list for it.
    const auto numbers = [this] {
        // The leading digit stands for the whole entry, which makes a list comparable as one short
        // string: entries starting with 3, 5 and 6 give "356". It works only for the numbered
        // lists, from October 2017 on.
        std::string listed;
        for (const std::string& kind : entries("cboRectificativ"))
            listed += kind.front();
        return listed;
    };
    type("spnAn", "2018");
    type("spnLuna", "1");
    EXPECT_EQ(numbers(), "356");
    pick("cboRectificativ", "3.Decl.- inspectie fiscala");
    tick("chkRectif");
    EXPECT_EQ(numbers(), "1234678");
    EXPECT_EQ(shown("cboRectificativ"), "3.Decl.- inspectie fiscala") << "offered by both lists";
    type("spnAn", "2026");
    type("spnLuna", "6");
    // June 2026 still offers kind 1 and July does not, so moving one month on takes the choice
    // away and the window returns to 6.
    pick("cboRectificativ", "1.Declaratie rectificativa");
    type("spnLuna", "7");
    EXPECT_EQ(numbers(), "23456789");
    EXPECT_EQ(shown("cboRectificativ"), "6.Necompletat");
    screenshot("decl112-tipuri-2026");
}

// What is filed is made of the archive as it is now, not of the tables built from it before.
TEST_F(D112Screen, TheFileIsWrittenFromTheArchiveAsItNowIs)
{
    open();
    // The archive row is changed behind the window's back, after the declaration tables were built
    // from it. A button that reused those tables would still show the old tax.
    Arhiva1 archived = *db().first<Arhiva1>();
    archived.impozit = 300;
    store(archived);
    press("Anexa 1.1");
    EXPECT_TRUE(has(*readFile(opened().at(0)), ">300<")) << "the annexes are the declaration too";
    tick("chkValidare", false);
    press("Corect");
    EXPECT_EQ(readXml(file(".xml")).sum("F1_suma"), 300);

    press("Refacere date");
    EXPECT_EQ(note(), "Refacere date D112 terminata...");
    EXPECT_EQ(db().first<AngajatorF1>()->f1_suma, 300);
}

// A closed month is reopened, an employee taken out of its archive and the month declared again: the
// correction declares the archive as it now is, beside the file first filed, which stays as it was.
TEST_F(D112Screen, ACorrectionOfAReopenedMonthDeclaresItsArchiveBesideTheFirstFile)
{
    workIn({2026, 10});
    hire(5000);
    const Sal removed = hire(3000);
    calculateMonth(office, user);
    start();
    choose("Diverse/j. Declaratia 112");
    tick("chkValidare", false);
    press("Corect");
    const std::optional<std::string> filed = readFile(file(".xml", "2026_10"));
    // 25 % of 5000 and of 3000.
    EXPECT_EQ(readXml(file(".xml", "2026_10")).sum("A_14"), 1250 + 750);

    {
        // The row is only marked as deleted, so it stays in the archive table, yet the correction
        // must leave it out: the pension total falls from 2000 to 1250.
        Transaction tx(db());
        tx.set<Arhiva1>({{"deleted", true}}, where("coda = ?", removed.coda));
        tx.commit();
    }
    tick("chkRectif");
    pick("cboRectificativ", "2.Decl. rectificativa - hot. judecatoreasca");
    press("Corect");
    EXPECT_EQ(note(), "Declaratie finalizata");
    const Element correction = readXml(file("_rectificativa_1.xml", "2026_10"));
    EXPECT_EQ(correction.all("asigurat").size(), 1U);
    EXPECT_EQ(correction.sum("A_14"), 1250);
    EXPECT_EQ(correction["d_rec"], 1);
    EXPECT_EQ(correction["tip_rec"], 2);
    EXPECT_EQ(readFile(file(".xml", "2026_10")), filed);

    // Each correction takes the next number that is free. With _rectificativa_1 present the second
    // press writes _rectificativa_2, and both remain.
    press("Corect");
    EXPECT_TRUE(std::filesystem::exists(file("_rectificativa_2.xml", "2026_10")))
        << "nor is a correction replaced";
    EXPECT_TRUE(std::filesystem::exists(file("_rectificativa_1.xml", "2026_10")));
}

// The D112 folder is pointed at a subfolder that does not exist. The buttons must report it rather
// than create it, keep the window in front, hand no annex on to be opened and claim no finished
// declaration.
TEST_F(D112Screen, AMissingFolderStopsEverything)
{
    open();
    capp.dir112 += "missing/";
    for (const char* button : {"Corect", "Anexa 1.1"}) {
        press(button);
        EXPECT_EQ(answer(), "Fisierul nu poate fi creat!");
    }
    press("Separare firme");
    press("Anexa 1.2");
    EXPECT_EQ(answer(), "Directorul selectat nu poate fi accesat!");
    EXPECT_EQ(front(), "frmDecl112");
    EXPECT_NE(note(), "Declaratie finalizata");
    EXPECT_TRUE(opened().empty());
}

// Taxes typed by hand are added to those computed from wages, and the rebuild runs as soon as they
// are saved. Code 602 shows the sum, the 283 of the wage plus the 17 typed; 611 has only the 40
// typed.
TEST_F(D112Screen, ExtraTaxesReachTheDeclarationAtOnce)
{
    open();
    press("Diferente impozit");
    EXPECT_EQ(rowsOf("impozite"),
              (Texts{"Impozit drepturi de autor|0", "Impozit conventii civile|0", "Impozit sediu|0"}));
    typeCell("impozite", 0, 1, "40");
    typeCell("impozite", 2, 1, "17");
    screenshot("impsuplim");
    press("Corect");
    EXPECT_EQ(due(611), 40);
    EXPECT_EQ(due(602), 283 + 17);
    // Three rows are stored although only two were given an amount.
    EXPECT_EQ(db().count<Impsupl>(), 3);

    // With the vector cut to two codes and a branch stored, the rows for civil agreements and for
    // the head office are gone. The 40 saved before is still shown, and the branch's name is cut
    // to 30 characters.
    d112::storeFiscalVector(office, {602, 611});
    store(Filiale{.cod = 120, .nume = "PUNCT DE LUCRU CU UN NUME FOARTE LUNG"});
    press("Diferente impozit");
    EXPECT_EQ(rowsOf("impozite"),
              (Texts{"Impozit drepturi de autor|40", "PUNCT DE LUCRU CU UN NUME FOAR|0"}));
    typeCell("impozite", 1, 1, "5");
    // Leaving by this button drops the 5 just typed, so the count of stored rows does not grow.
    press("Iesire");
    EXPECT_EQ(db().count<Impsupl>(), 3);
}

// Its inputs stay open once the month is closed, for a rectifying declaration, and the window says so.
TEST_F(D112Screen, SaysWhyAClosedMonthStillTakesItsInputs)
{
    workIn({2025, 3});
    hire(5000);
    calculateMonth(office, user);
    // A Valid row for the company and the month's number is what closes the month. It is stored
    // after the calculation and before the program starts, so the window opens on a month that is
    // already closed.
    store(Valid{.firma = office.soc, .ln = Month{2025, 3}.ln()});
    start();
    choose("Diverse/j. Declaratia 112");
    EXPECT_EQ(shown("lblInchisa"),
              "Luna este inchisa. Datele lunii se pot\nmodifica pentru o declaratie rectificativa.");
    screenshot("decl112-inchisa");
    press("Diferente impozit");
    typeCell("impozite", 0, 1, "40");
    press("Corect");
    EXPECT_EQ(due(611), 40);
    // April has no such row, so the notice must go as soon as the month is changed, without the
    // window being opened again.
    type("spnLuna", "4");
    EXPECT_EQ(shown("lblInchisa"), "");
}

// Two users edit the subsidies of one month. The first visit ends without saving and must leave no
// row. In the second, another user's row appears while the window is open, so the save has to be
// refused.
TEST_F(D112Screen, SubsidiesNeverOverwriteAnotherUsers)
{
    open({2015, 3});
    press("Subventii/scutiri/reduceri somaj");
    type("sub85rec", "9");
    press("Iesire");
    EXPECT_EQ(db().count<Sumesom>(), 0);

    press("Subventii/scutiri/reduceri somaj");
    type("sub85rec", "9");
    screenshot("scutsomaj");
    // This has to come after the window was opened and before the save: stored earlier, it would
    // simply be loaded, and there would be no conflict to detect.
    store(Sumesom{.firma = office.soc, .an = 2015, .luna = 3, .sub116res = 70});
    press("Corect");
    EXPECT_EQ(answer(), "Datele au fost modificate de alt utilizator!");
    // After the refusal the window shows the other user's 70. The 9 typed before is given up, and
    // what is typed next is saved on top of the fresh values: kind 1 recovers 12 and kind 6
    // returns 70, with nothing for the 9.
    EXPECT_EQ(shown("sub116res"), "70");
    type("sub80rec", "12");
    press("Corect");

    EXPECT_EQ(note(), "Refacere date D112 terminata...");
    Texts schemes;
    for (const AngajatorC5& row : db().select<AngajatorC5>())
        schemes.push_back(cat(row.c5_subv, " ", row.c5_recuperat, " ", row.c5_restituit));
    EXPECT_EQ(schemes, (Texts{"1 12 0", "6 0 70"}));
}

// Two outcomes are kept apart here. A missing value stops the file, while contracts that the form
// no longer takes are only announced and the file is written without them.
TEST_F(D112Screen, SaysWhatItLeavesOutAndWritesNothingWhileAValueIsMissing)
{
    workIn({2017, 10});
    hire(5000);
    // Only the tipcps of these two rows tells the contracts apart: 2 brings the sentence on civil
    // agreements, 3 the one on expert reports. Neither person is counted among the insured, which
    // leaves one of the three hired.
    hire(3000, [](Sal& row) { row.cm = "PS", row.tipcps = 2; });
    hire(2000, [](Sal& row) { row.cm = "PS", row.tipcps = 3; });
    Firma firma = office.firma();
    firma.contab = "POP";
    store(firma);
    calculateMonth(office, user);
    start();
    choose("Diverse/j. Declaratia 112");
    tick("chkValidare", false);

    press("Corect");
    EXPECT_TRUE(has(answer(), "Reprezentant")) << "a one-word name leaves the first name empty";
    EXPECT_NE(note(), "Declaratie finalizata");
    EXPECT_FALSE(std::filesystem::exists(file(".xml", "2017_10")));

    // The name is split at the space into surname and first name, which one word cannot fill. The
    // month is not calculated again: the stored company supplies what the month lacked.
    firma.contab = "POP ANA";
    store(firma);
    const std::string leftOut =
        "Din octombrie 2017 conventiile civile nu se mai declara in D112: un contract nu "
        "apare in declaratie. Impozitul retinut din ele se declara pe formularul 100.\n"
        "Din octombrie 2017 expertizele nu se mai declara in D112: un contract nu apare in declaratie. "
        "Impozitul retinut din ele se declara pe formularul 100.";
    press("Refacere date");
    EXPECT_EQ(answer(), leftOut);
    press("Corect");
    EXPECT_EQ(answer(), leftOut);
    EXPECT_EQ(note(), "Declaratie finalizata");
    EXPECT_EQ(readXml(file(".xml", "2017_10")).all("asigurat").size(), 1U);
}

// From 2012-07 the form refuses the subsidy kinds 5 and 9: they are not offered, and an amount stored
// for one of them is shown with the reason, kept and left out of the declaration.
TEST_F(D112Screen, FromJuly2012TwoSubsidyKindsAreNotOffered)
{
    store(Sumesom{.firma = office.soc, .an = 2012, .luna = 7, .sub58rec = 9});
    open({2012, 7});
    press("Subventii/scutiri/reduceri somaj");
    EXPECT_TRUE(has(shown("lblNedeclarat"), "Din iulie 2012"));
    EXPECT_EQ(shown("sub58rec"), "9");
    EXPECT_TRUE(qobject_cast<QLineEdit*>(find("sub58rec"))->isReadOnly());
    // find() throws for a field that is not in the window, so the exception is the proof that this
    // kind is not offered. A field with a stored amount is shown instead, but read-only.
    EXPECT_THROW(find("sub17brec"), Error) << "nothing stored, so not shown";
    type("sub80rec", "3");
    press("Corect");
    EXPECT_TRUE(has(answer(), "OUG nr. 58/2001: recuperat 9 lei"));
    EXPECT_EQ(note(), "Refacere date D112 terminata...");
    Texts schemes;
    for (const AngajatorC5& row : db().select<AngajatorC5>())
        schemes.push_back(cat(row.c5_subv, " ", row.c5_recuperat));
    EXPECT_EQ(schemes, Texts{"1 3"});
    // Saving the other kind must not wipe the 9 that the user could not edit. It stays in the
    // table although the declaration has a row for kind 1 alone.
    EXPECT_EQ(subsidiesOf(db(), office.soc, {2012, 7}).sub58rec, 9);
}

// The refusal must not stick: the same open window, after the company is completed and without a
// new calculation, writes the file on the next press.
TEST_F(D112Screen, WritesOnceTheMissingRepresentativeIsFilledIn)
{
    workIn({2017, 10});
    hire(5000);
    Firma firma = office.firma();
    firma.contab = "";
    firma.func = "";
    store(firma);
    calculateMonth(office, user);
    start();
    choose("Diverse/j. Declaratia 112");
    tick("chkValidare", false);

    press("Corect");
    EXPECT_TRUE(has(answer(), "Reprezentant"));
    EXPECT_FALSE(std::filesystem::exists(file(".xml", "2017_10")));

    firma.contab = "POP ANA";
    firma.func = "ADMINISTRATOR";
    store(firma);
    press("Corect");
    EXPECT_EQ(note(), "Declaratie finalizata");
    const Element written = readXml(file(".xml", "2017_10"));
    EXPECT_EQ(written.text("nume_declar"), "POP");
    EXPECT_EQ(written.text("prenume_declar"), "ANA");
    EXPECT_EQ(written.text("functie_declar"), "ADMINISTRATOR");
}

// A hiring typed a year late, and an activity that the national list does not give a rate: the file
// would be refused, so it is not written, and the user is told whose value is wrong and where to mend it.
TEST_F(D112Screen, SaysWhatTheTaxOfficeWouldRefuseBeforeWriting)
{
    workIn({2017, 3});
    const Sal late = hire(5000, [](Sal& row) { row.data_ang = {2018, 3, 10}; });
    {
        // Empties the whole list of activities, including the company's own that the fixture had
        // put there, before the calculation could take a rate from it.
        Transaction tx(db());
        tx.remove<Caenl>(Query());
        tx.commit();
    }
    calculateMonth(office, user);
    start();
    choose("Diverse/j. Declaratia 112");
    tick("chkValidare", false);
    press("Corect");
    // Both problems must come in one message, so the text is kept and searched twice; the user can
    // then mend them together.
    const std::string refusal = answer();
    EXPECT_TRUE(has(refusal, cat(late.nume, " ", late.prenume, ", CNP ", late.cnp,
                                 ": \"Data angajarii\" 10.03.2018 este dupa luna declarata")))
        << refusal;
    EXPECT_TRUE(has(refusal, "Firma: codul CAEN \"6201\" nu are procent de risc")) << refusal;
    EXPECT_FALSE(std::filesystem::exists(file(".xml", "2017_03")));

    listItsActivity();
    // The date is corrected in the archive row, since that is what the declaration reads. The
    // hired row keeps its wrong date.
    Arhiva1 archived = *db().first<Arhiva1>();
    archived.data_ang = {2017, 3, 10};
    store(archived);
    press("Corect");
    EXPECT_EQ(note(), "Declaratie finalizata");
    const Element written = readXml(file(".xml", "2017_03"));
    EXPECT_EQ(written.first("angajator").text("tRisc"), "0.150");
    EXPECT_EQ(written.first("asigurat").text("dataAng"), "10.03.2017");
}

// The company's data hold from the month in which they are changed: a month already declared is written
// again as it was, whatever is rebuilt, and takes from the data of today only what it lacked.
TEST_F(D112Screen, AnEarlierMonthKeepsTheCompanyThatItDeclared)
{
    store(Caenl{.cod = "4120", .proc2 = 0.279_n, .proc3 = 0.270_n});
    const auto changeTheCompany = [this] {
        Firma firma = office.firma();
        firma.caennou = "4120";
        firma.strada = "PACII";
        firma.contab = "IONESCU DAN";
        firma.func = "DIRECTOR";
        store(firma);
    };
    // The original company is kept because each pass of the loop ends by changing it. The second
    // pass starts from this copy again, so that June 2026 is calculated with the old activity,
    // street and representative.
    const Firma declared = office.firma();
    for (const Month month : {Month{2017, 11}, Month{2026, 6}}) {
        workIn(month);
        hire(5000);
        Firma firma = declared;
        firma.func = "";
        store(firma);
        calculateMonth(office, user);
        // The next month is calculated before the company changes, so the change is made in
        // December 2017 and in July 2026 and must not reach the month before.
        workIn(month + 1);
        calculateMonth(office, user);
        changeTheCompany();
    }
    start();
    choose("Diverse/j. Declaratia 112");
    tick("chkValidare", false);
    type("spnLuna", "6");
    press("Corect");
    const Path june = file(".xml", "2026_06");
    const std::optional<std::string> filed = readFile(june);
    const Element employer = readXml(june).first("angajator");
    EXPECT_EQ(employer.text("caen"), "6201");
    EXPECT_TRUE(has(employer.text("adrSoc"), "FABRICII")) << employer.text("adrSoc");
    EXPECT_EQ(readXml(june).text("nume_declar"), "POPESCU");
    EXPECT_EQ(readXml(june).text("functie_declar"), "DIRECTOR") << "what the month lacked";

    press("Refacere date");
    press("Corect");
    // Without the rectification box the file is written under the same name, so comparing its text
    // shows that the rebuild gave the same declaration, not that the file was left alone.
    EXPECT_EQ(readFile(june), filed);
    type("spnLuna", "7");
    press("Corect");
    EXPECT_EQ(readXml(file(".xml", "2026_07")).first("angajator").text("caen"), "4120");

    type("spnAn", "2017");
    type("spnLuna", "11");
    press("Refacere date");
    press("Corect");
    const Element november = readXml(file(".xml", "2017_11")).first("angajator");
    EXPECT_EQ(november.text("caen"), "6201");
    // The rate must stay with the old activity: 0.150 belongs to 6201, while 4120 would have
    // brought 0.270.
    EXPECT_EQ(november.text("tRisc"), "0.150");

    // A month reopened and calculated again is still the month it was.
    press("Iesire");
    workIn({2026, 6});
    // The answer is prepared beforehand because calculating a month that was already calculated
    // asks for confirmation.
    user.answers = {Answer::Yes};
    calculateMonth(office, user);
    choose("Diverse/j. Declaratia 112");
    tick("chkValidare", false);
    press("Corect");
    EXPECT_EQ(readFile(june), filed);
}

// A correction of the company's data made while a declared month is worked on again is that month's own:
// it reaches the month's declaration, beside what a later month changed, which still does not.
TEST_F(D112Screen, AMonthWorkedOnAgainTakesTheCorrectionOfItsCompany)
{
    store(Caenl{.cod = "4120", .proc2 = 0.279_n, .proc3 = 0.270_n});
    workIn({2026, 6});
    hire(5000);
    calculateMonth(office, user);
    workIn({2026, 7});
    calculateMonth(office, user);
    Firma firma = office.firma();
    // This change is made while July is the working month, and the street below while June is.
    // June's declaration must take the second and not the first, so the two are tracked field by
    // field.
    firma.caennou = "4120";
    store(firma);

    workIn({2026, 6});
    start();
    choose("Intretinere/1. Actualizare date firma");
    type("strada", "PACII");
    press("Iesire");
    choose("Diverse/j. Declaratia 112");
    tick("chkValidare", false);
    press("Corect");
    const Element june = readXml(file(".xml", "2026_06")).first("angajator");
    EXPECT_EQ(june.text("caen"), "6201");
    EXPECT_TRUE(has(june.text("adrSoc"), "PACII")) << june.text("adrSoc");

    press("Iesire");
    choose("Intretinere/9. Luna prelucrata");
    // Positions count from 0, so at(6) is the seventh entry, July. The month is changed through
    // the menu here, as the program is already running.
    pick("Luna", entries("Luna").at(6));
    press("Corect");
    answer("Da");
    choose("Intretinere/1. Actualizare date firma");
    type("strada", "UNIRII");
    press("Iesire");
    choose("Diverse/j. Declaratia 112");
    tick("chkValidare", false);
    type("spnLuna", "6");
    press("Corect");
    EXPECT_TRUE(has(readXml(file(".xml", "2026_06")).first("angajator").text("adrSoc"), "PACII"))
        << "a change made in July is July's";
}

// Up to 2017 the declared rate is that of the activity declared. A month worked on again whose activity is
// corrected takes the rate of the code it now names: 0.270 % in 2017-06 for one that the national list
// rates, and none for one that it lists without a rate, so that the file is refused before it is written
// rather than sent with 6201's 0.150 % under the new code.
TEST_F(D112Screen, ACorrectedActivityTakesTheRateOfItsCode)
{
    store(Caenl{.cod = "4120", .proc2 = 0.279_n, .proc3 = 0.270_n});
    store(Caenl{.cod = "4399"});
    workIn({2017, 6});
    hire(5000);
    calculateMonth(office, user);
    workIn({2017, 7});
    calculateMonth(office, user);
    workIn({2017, 6});
    start();
    // Both codes are tried on the same June. The file of the first pass still exists during the
    // second, so the refusal is checked by its message and not by the absence of a file.
    for (const auto& [code, rate] : {std::pair{"4120", "0.270"}, {"4399", ""}}) {
        SCOPED_TRACE(code);
        choose("Intretinere/1. Actualizare date firma");
        pick("caennou", code);
        press("Iesire");
        choose("Diverse/j. Declaratia 112");
        tick("chkValidare", false);
        press("Corect");
        // The pair holds plain character pointers, so this looks at the first character of the
        // rate: a rate with no characters takes the branch that expects a refusal.
        if (*rate) {
            EXPECT_EQ(note(), "Declaratie finalizata");
            const Element june = readXml(file(".xml", "2017_06")).first("angajator");
            EXPECT_EQ(cat(june.text("caen"), " ", june.text("tRisc")), cat(code, " ", rate));
        } else {
            const std::string refusal = answer();
            EXPECT_TRUE(has(refusal, cat("Firma: codul CAEN \"", code, "\" nu are procent de risc")))
                << refusal;
        }
        press("Iesire");
    }
}

// A correction made after the latest month was calculated is the month's, written before the working
// month moved on or not.
TEST_F(D112Screen, ACorrectionAfterTheLatestMonthsCalculationIsDeclaredInIt)
{
    workIn({2026, 6});
    hire(5000);
    calculateMonth(office, user);
    start();
    choose("Intretinere/1. Actualizare date firma");
    type("strada", "PACII");
    press("Iesire");
    workIn({2026, 7});
    calculateMonth(office, user);
    choose("Diverse/j. Declaratia 112");
    tick("chkValidare", false);
    type("spnLuna", "6");
    press("Corect");
    EXPECT_TRUE(has(readXml(file(".xml", "2026_06")).first("angajator").text("adrSoc"), "PACII"));
}

// An obligation struck off the fiscal vector after a month was declared is still owed in that month.
TEST_F(D112Screen, AnEarlierMonthKeepsTheObligationsThatItDeclared)
{
    workIn({2026, 6});
    hire(5000);
    calculateMonth(office, user);
    workIn({2026, 7});
    calculateMonth(office, user);
    std::set<int> owed = d112::fiscalVector(db());
    // If 480 were not in the vector to begin with, removing it would change nothing and the test
    // would prove nothing, so it stops here.
    ASSERT_EQ(owed.erase(480), 1u);
    d112::storeFiscalVector(office, owed);

    start();
    choose("Diverse/j. Declaratia 112");
    tick("chkValidare", false);
    type("spnLuna", "6");
    press("Corect");
    EXPECT_EQ(note(), "Declaratie finalizata");
    const Element june = readXml(file(".xml", "2026_06"));
    EXPECT_EQ(june.first("angajator").text("datCAM"), "1");
    const auto rows = june.all("angajatorA");
    const auto insurance =
        std::ranges::find_if(rows, [](const Element* row) { return row->text("A_codOblig") == "480"; });
    // The search result is dereferenced below, which is not allowed for the end of the list; hence
    // an assertion that stops the test.
    ASSERT_NE(insurance, rows.end());
    // The work insurance contribution, 2.25 % of the 5,000 lei wage.
    EXPECT_EQ((**insurance)["A_datorat"], 113);
}

// A computation that leaves an amount out (the work insurance owed by the 5,000 lei wage, while the
// fiscal vector lacks it) stops every button that writes what it computed, and says why.
TEST_F(D112Screen, ARebuildThatLeavesAnAmountOutWritesNothing)
{
    open({2026, 6});
    std::set<int> owed = d112::fiscalVector(db());
    ASSERT_EQ(owed.erase(480), 1u);
    // The vector is cut after the month was calculated, so only the rebuild that each button runs
    // can notice the missing position.
    d112::storeFiscalVector(office, owed);
    tick("chkValidare", false);
    for (const auto& [button, stopped] : {std::pair{"Corect", "Declaratia nu a fost scrisa."},
                                          {"Anexa 1.1", "Anexa 1.1 nu a fost scrisa."},
                                          {"Anexa 1.2", "Anexa 1.2 nu a fost scrisa."},
                                          {"Refacere date", "terminata cu erori"}}) {
        press(button);
        const std::string said = answer();
        EXPECT_TRUE(has(said, "In vectorul fiscal nu apare pozitia")) << button << ": " << said;
        EXPECT_TRUE(has(said, stopped)) << button << ": " << said;
        EXPECT_EQ(front(), "frmDecl112");
    }
    // The extra taxes window is one more way into the same rebuild. It stays open after the
    // failure, so it has to be left before the main window is looked at again.
    press("Diferente impozit");
    press("Corect");
    EXPECT_TRUE(has(answer(), "terminata cu erori"));
    press("Iesire");
    EXPECT_NE(note(), "Declaratie finalizata");
    EXPECT_NE(note(), "Refacere date D112 terminata...");
    EXPECT_FALSE(std::filesystem::exists(file(".xml", "2026_06")));
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(shown("written"), "");

    owed.insert(480);
    d112::storeFiscalVector(office, owed);
    // Putting the code back is enough: the month is not calculated again, because the archive was
    // sound all along.
    press("Corect");
    EXPECT_EQ(note(), "Declaratie finalizata");
    EXPECT_TRUE(std::filesystem::exists(file(".xml", "2026_06")));
}

// A month whose archive lost its rows would be declared as a month that paid nobody; one whose
// contracts the user took out is declared as he corrected it, and one that never had anybody as it was.
TEST_F(D112Screen, AMonthThatLostItsArchiveIsNotDeclaredEmpty)
{
    open({2026, 6});
    tick("chkValidare", false);
    {
        Transaction tx(db());
        // Rows marked as deleted are erased too, so the archive has none of any sort. The remove()
        // further down stands for contracts that the user took out, and that month may be declared
        // with nobody in it.
        tx.erase<Arhiva1>(Query().withDeleted());
        tx.commit();
    }
    tick("chkRectif");
    for (const char* button : {"Corect", "Anexa 1.2", "Refacere date"}) {
        press(button);
        EXPECT_TRUE(
            has(answer(), "Arhiva lunii 06.2026 nu mai are niciun rand, iar declaratia ei are 1 asigurat"))
            << button;
    }
    EXPECT_FALSE(std::filesystem::exists(file("_rectificativa_1.xml", "2026_06")));
    // The refused rebuild must leave the earlier tables alone. They are also what the refusal
    // compares with: one insured person declared against no archive row.
    EXPECT_EQ(d112::loadDeclaration(db(), {2026, 6}).insured.size(), 1U) << "the rows of before stand";

    press("Iesire");
    calculateMonth(office, user);
    {
        Transaction tx(db());
        tx.remove<Arhiva1>(inMonth({2026, 6}));
        tx.commit();
    }
    choose("Diverse/j. Declaratia 112");
    tick("chkValidare", false);
    press("Corect");
    EXPECT_EQ(note(), "Declaratie finalizata");
    EXPECT_TRUE(readXml(file(".xml", "2026_06")).all("asigurat").empty());

    // May was neither worked in nor calculated. With no insured person declared earlier there is
    // nothing to contradict the empty archive, so it is written.
    type("spnLuna", "5");
    press("Corect");
    EXPECT_EQ(note(), "Declaratie finalizata") << "a month that never had anybody";
    EXPECT_TRUE(readXml(file(".xml", "2026_05")).all("asigurat").empty());
}

// Amounts stored for a month in which subsidies have ended are neither dropped in silence nor
// allowed to stop the rebuild: the user is told, and it still finishes. Their window serves for
// reading only and has no button to save.
TEST_F(D112Screen, FromJanuary2018SubsidiesAreShownButNotEntered)
{
    store(Sumesom{.firma = office.soc, .an = 2018, .luna = 1, .sub80rec = 40});
    open({2018, 1});
    press("Refacere date");
    EXPECT_EQ(answer(), d112::subsidiesEnded) << "the amounts stored reach no declaration";
    EXPECT_EQ(note(), "Refacere date D112 terminata...");
    press("Subventii/scutiri/reduceri somaj");
    screenshot("scutsomaj_2018");
    EXPECT_EQ(shown("lblNedeclarat"), d112::subsidiesEnded);
    EXPECT_EQ(shown("sub80rec"), "40");
    EXPECT_TRUE(qobject_cast<QLineEdit*>(find("sub80rec"))->isReadOnly());
    EXPECT_THROW(find("Corect"), Error);
    press("Iesire");
    EXPECT_EQ(front(), "frmDecl112");
}

TEST_F(D112Screen, TheFiscalVectorIsStoredWholeOrNotAtAll)
{
    d112::storeFiscalVector(office, {412, 602, 999});
    start();
    choose("Intretinere/j. Setare Vector Fiscal");
    // Picking a row toggles it: 412 is stored and goes out, 480 is not and comes in. Code 999 is
    // not picked, yet it is gone after the successful save.
    pick("obligatii", "CAS asigurati (412)");
    pick("obligatii", "(480)");
    screenshot("vector");
    {
        // An open transaction of another user makes the save fail. The old vector must then stand
        // complete, with 412 still in it and 480 not yet. The transaction ends with this block,
        // and the second press saves the same picks without their being made again.
        const Transaction otherUser(db());
        press("Salvare");
        EXPECT_EQ(answer(), "Datele nu au putut fi salvate!");
    }
    EXPECT_EQ(d112::fiscalVector(db()), (std::set{412, 602, 999}));
    press("Salvare");
    EXPECT_EQ(front(), "");
    EXPECT_EQ(d112::fiscalVector(db()), (std::set{480, 602}));
}

} // namespace brv::test
