/*
 * Drives the company windows as a user would, by menu, box and key, and compares what they show
 * with what is stored. The identity window is expected to store each box at once, while the
 * special settings wait until they are confirmed. Further tests follow the list of companies, from
 * adding one to taking it out again. The windows work on the shared office, so the checks read it
 * directly, or open the installation a second time to see what a restart would find.
 */
#include "support/desk.h"
#include "tables/arhiva.h"
#include "tables/health_houses.h"
#include "tables/locm.h"
#include "tables/nomenclatures.h"
#include "tables/organisation.h"

#include <QWidget>

namespace brv::test {
namespace {

// Each test prepares its rows before start() and opens the window afterwards, because lists such
// as the activity codes are expected to be there when the window comes up.
class CompanyWindows : public Desk {
protected:
    void openIdentity() { choose("Intretinere/1. Actualizare date firma"); }
    void openSettings() { choose("Intretinere/a. Setari speciale"); }
    /// Adds a company of that name to the list, from the list of companies.
    void addCompany(const std::string& name)
    {
        choose("Diverse/9. Alegere societate");
        press("Adauga");
        typeOn(name);
        key("Return");
    }

    /// As another running copy finds them.
    Settings storedSettings() const
    {
        // A second Office on the same installation reads the stored values, so a setting changed
        // merely in the running one's memory does not pass.
        Office other;
        other.open(installation.path);
        other.citirevar();
        return other;
    }
};

TEST_F(CompanyWindows, EveryBoxOfTheIdentityIsStoredAtOnce)
{
    start();
    // Each box is checked right after typing, before the window is left, so a value stored only on
    // closing would fail. The field's name is also the name of its box.
    const auto fill = [&](const char* fields, const std::string& typed, const std::string& stored) {
        for (const std::string& field : split(fields, ' ')) {
            type(field, typed);
            EXPECT_EQ(Record(office.firma()).get(field).text(), stored) << field;
        }
    };
    openIdentity();
    // The apostrophe and the percent sign have a meaning in SQL; here they must arrive unchanged,
    // with the letters turned into capitals.
    fill("den den2 nrreg coditm banca fil banca2 fil2 localitate strada nr bloc scara etaj ap "
         "cod_postal telefon numep prenumep cnpp",
         "o'b%", "O'B%");
    // A bank account is kept as typed, but one whose check digits fail is named at once.
    type("cont", "ro49 aaaa 1b31 0075 9384 0001");
    EXPECT_TRUE(has(answer(), "Contul RO49 AAAA 1B31 0075 9384 0001 (firma) nu este un IBAN corect"));
    // The warning does not undo the entry: the account stays stored, in capitals and with its
    // blanks.
    EXPECT_EQ(office.firma().cont, "RO49 AAAA 1B31 0075 9384 0001");
    type("cont2", "RO49AAAA1B31007593840000");
    EXPECT_NE(front(), "form_mesaj");
    EXPECT_EQ(office.firma().cont2, "RO49AAAA1B31007593840000");
    fill("dosar email adresafisc", "a@b.ro", "a@b.ro");
    // These boxes keep digits alone, so RO4120 becomes 4120.
    fill("codfisc siruta caen caennou caenc", "RO4120", "4120");
    fill("ziplata cifaf1 cifaf2 cifaf1_a cifaf2_a", "25", "25");
    fill("pond1 pond1_a", "80.5", "80.50");
    fill("dataip datapp", "01022010", "01/02/2010");
    press("Persoana juridica");
    pick("casa_san", "BUCURESTI");
    // Three fields are read in one text: Nu for the kind of employer, _B for the health house and
    // 0.00 for the rate.
    EXPECT_EQ(cat(office.firma().tipangaj, office.firma().casa_san, office.firma().pr_comis), "Nu_B0.00");
    EXPECT_EQ(cat(shown("0.25"), shown("0.75")), "00") << "a rate of 0 is not shown as one of the two";
    press("0.25");
    EXPECT_EQ(office.firma().pr_comis, 0.25_n);
    EXPECT_EQ(cat(shown("0.25"), shown("0.75")), "10");
    EXPECT_EQ(entries("codjud").size(), 42u) << "day labourers are no county";
    key("Esc");

    choose("Intretinere/c. Persoane autorizate");
    screenshot("contab");
    // With nothing to show more of, the dialog has no border for the desktop to offer to drag.
    const QWidget* dialog = find("contab")->window();
    // Equal limits give the dialog a fixed size.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    fill("contab func econ func2 intocm func3", "pop ana", "POP ANA");
    key("Esc");
    EXPECT_EQ(front(), "");
}

// Both ways out, Esc and the button, pass the same checks, and a refusal leaves the window open
// for the next correction. A sector and Bucharest must go together: either one without the other
// is refused.
TEST_F(CompanyWindows, AContradictoryIdentityCannotBeLeft)
{
    start();
    openIdentity();
    pick("prefix", "PFA");
    pick("codjud", "BUCURESTI");
    EXPECT_EQ(office.firma().judet, "BUCURESTI");
    key("Esc");
    EXPECT_EQ(answer(), "Sufixul nu poate fi decat 0 la acest prefix !");
    pick("sufix", "0");
    press("Iesire");
    EXPECT_EQ(answer(), "Neconcordanta intre sector si judetul selectat !");
    type("sector", "3");
    pick("codjud", "VRANCEA");
    press("Iesire");
    EXPECT_EQ(answer(), "Neconcordanta intre sector si judetul selectat !");
    pick("codjud", "BUCURESTI");
    press("Iesire");
    EXPECT_EQ(front(), "");
}

// The clicks build on one another, so a row's expected digits depend on the rows above it. The
// first digit is the scheme, the second the sector, and both are 0 while the scheme is off.
TEST_F(CompanyWindows, TheExemptSectorFollowsTheBoxes)
{
    start();
    openIdentity();
    const std::string scheme = "Scutiri constructii/agricultura/IT";
    // The box ticked last decides: IT over Agricultura gives 3, and unticking IT falls back to 2.
    // The boxes keep their ticks while the scheme is off, so switching it on again brings back 13,
    // and ticking Agricultura after that gives 12.
    const std::pair<std::string, std::string> clicks[] = {
        {scheme, "11"}, {"Agricultura", "12"}, {"IT", "13"},          {"IT", "12"},
        {"IT", "13"},   {"Agricultura", "13"}, {scheme, "00"},        {"IT", "00"},
        {"IT", "00"},   {scheme, "13"},        {"Agricultura", "12"},
    };
    for (const auto& click : clicks) {
        press(click.first);
        // The difference of the addresses is the number of the click, which tells apart rows of
        // the same caption; it needs the loop to run by reference.
        EXPECT_EQ(cat(office.firma().bifa_cam, office.firma().bifa_agcon), click.second) << &click - clicks;
    }
}

TEST_F(CompanyWindows, CodesAreChosenFromTheListsThatAreLoaded)
{
    store(Caen{.cod = "4521", .descriere = "Constructii", .tarif = 1.25_n});
    store(Caenl{.cod = "4120", .den = "Cladiri"});
    store(Localitati{.cod_siruta = 1026, .nume = "SAT", .cod_judet = 1, .cod_sup = 10});
    start();
    openIdentity();
    EXPECT_EQ(shown("caennou"), "6201") << "typed before the list was there";
    pick("caen", "4521");
    pick("caenc", "4120");
    // Leaving the list of localities by Esc must not take over the row it stands on; the second
    // visit does so by Salveaza.
    doubleClick("siruta");
    key("Esc");
    EXPECT_EQ(office.firma().localitate, "CLUJ-NAPOCA");
    doubleClick("siruta");
    press("Salveaza");
    // Choosing the activity code also brings its risk rate, 1.25 shown as 1.250, and choosing the
    // locality brings its name. The code 1026 is padded with blanks to six characters.
    const Firma stored = office.firma();
    EXPECT_EQ(cat(stored.pr_risc, "|", stored.caenc, "|", stored.siruta, "|", stored.localitate),
              "1.250|4120|  1026|SAT");
}

// Workplace 3 is marked as deleted but still linked to branch 2, so the window starts with a link
// that it must not show.
TEST_F(CompanyWindows, WorkplacesAreSharedOutAmongTheBranches)
{
    store(Locm{.locm = 2, .denloc = "DEPOZIT"});
    store(Locm{.locm = 3, .denloc = "INCHIS", .deleted = true});
    store(Locf{.codl = 3, .codf = 2});
    start();
    openIdentity();
    press("Filiale");
    EXPECT_EQ(rowsOf("legaturi"), Texts());
    press("+");
    press("+");
    typeCell("filiale", 1, 0, "Arad");
    typeCell("filiale", 1, 1, "87654321");
    // The double click gives the selected workplace to the branch in use, the second one, just
    // renamed Arad. The list then shows Arad before Filiala 1.
    selectRow("legaturi", 1);
    doubleClick("legaturi");
    EXPECT_EQ(rowsOf("legaturi"), (Texts{"Arad|DEPOZIT|2", "Filiala 1|EXEMPLU SRL|1"}));
    screenshot("filiale");
    EXPECT_EQ(db().first<Filiale>(where("cod = 2")).value().codfisc, 87654321);
    // One link for each workplace shown; a count of 3 would mean that the link of the deleted one
    // had been carried along.
    EXPECT_EQ(db().count<Locf>(), 2);
}

TEST_F(CompanyWindows, SpecialSettingsHoldAtOnceAndAfterARestart)
{
    const std::pair<const char*, bool Settings::*> boxes[] = {
        {"+ CO", &Settings::invco},
        {"Calcul invers : realizat", &Settings::cp},
        {"Program normal", &Settings::pn},
        {"Tip 2", &Settings::coop2},
        {"Districte", &Settings::distr},
        {"Adunare sporuri", &Settings::spor},
        {"Spor vechime CO", &Settings::sporco},
        {"Spor vechime la zile lucrate", &Settings::sporvech},
        {"Ore Invoiri", &Settings::oreinv},
        {"Spor noapte suma", &Settings::spornoapte},
        {"spor2plafon", &Settings::spor2plafon},
        {"Datorat san. lunar", &Settings::sanlunar},
    };
    // Two settings that the test does not type anywhere; both have to come through the later saves
    // and appear in the final text.
    office.noteconta = true;
    office.sp1 = 0.29_n;
    start();
    openSettings();
    press("Cooperativa");
    // Esc gives up the change, so the running settings must not have taken it.
    key("Esc");
    EXPECT_FALSE(capp.coop);

    // The window is opened anew for each box, and the value is looked for both in the running
    // settings and in the stored ones.
    for (const auto& [caption, member] : boxes) {
        openSettings();
        press(caption);
        press("Corect");
        EXPECT_TRUE(capp.*member && storedSettings().*member) << caption;
    }
    EXPECT_TRUE(canChoose("Actualizare/6. Districte"));

    openSettings();
    press("Salariu net+ CM");
    press("Semestriala");
    // The percentage is typed whole and kept as a fraction, 57 becoming 0.57.
    type("sup2", "57");
    type("Tip productie", "7");
    type("Procent ore noxe", "12.5");
    type("Valoare tichet", "40.18");
    type("Procent gol productie", "75");
    type("spor1nume", " Fidelitate");
    screenshot("setfirma");
    key("Return");
    EXPECT_EQ(note(), "Setarile au fost salvate");
    // The two chosen options are stored by number, each as 2, and the blank before Fidelitate is
    // trimmed.
    const Settings s = storedSettings();
    EXPECT_EQ(join({cat(s.inv), cat(s.trimsan), cat(s.sp1), cat(s.sp2), cat(s.pontaj), cat(s.ponoxe),
                    cat(s.valtic), cat(s.golprod), s.spor1nume, cat(s.noteconta)},
                   " "),
              "2 2 0.29 0.57 7 12.50 40.18 75 Fidelitate Da");
}

TEST_F(CompanyWindows, PaymentsAreRebuiltOnTheScheduleOnScreen)
{
    Arhiva1 february;
    february.an = 2008;
    february.luna = 2;
    store(february);
    start();
    openSettings();
    press("Trimestriala");
    press("Plata luna urmatoare");
    press("Refa plati");
    // Months are counted as year x 12 + month. February 2008 lies in the first quarter, and
    // payment in the month after it means April, hence the 4.
    EXPECT_EQ(db().first<Platisan>().value().lunan, 2008 * 12 + 4);
    EXPECT_EQ(front(), "frmProcente");
    // The payments followed the choice on the screen, yet the schedule itself is not saved until
    // the window is confirmed.
    EXPECT_EQ(storedSettings().trimsan, 0);
}

// An accountant's companies: one employer is listed once, by a name and a fiscal code of its own, and
// none leaves the list by a slip of the mouse.
TEST_F(CompanyWindows, EachCompanyIsListedOnceWithItsFiscalCode)
{
    start();
    // Typed in small letters with a blank, the name is compared as EXEMPLUSRL and so meets the
    // company already listed.
    addCompany("exemplu srl");
    EXPECT_EQ(answer(),
              "Societatea EXEMPLUSRL (nr. 1) este deja in lista.\nAlegeti-o pe ea sau dati un alt nume.");
    EXPECT_EQ(db().count<Soc>(), 1);

    // After the refusal the cursor is back in the name, so selecting the text and typing replaces
    // it without adding a second row.
    EXPECT_EQ(focused(), "denumire");
    key("Ctrl+A");
    typeOn("beta srl");
    key("Return");
    ASSERT_EQ(front(), "frmFirma");
    type("codfisc", "12345674");
    EXPECT_TRUE(has(answer("Nu"), "Societatea BETASRL nu are inca date: o scoateti din lista"));
    EXPECT_EQ(answer(),
              "Codul fiscal 12345674 este deja al societatii EXEMPLUSRL (nr. 1) din lista.\nO firma se "
              "tine o singura data: alegeti-o din Diverse > 9. Alegere societate.");
    // The refused code is cleared and does not stay with the company, which can then take one of
    // its own.
    EXPECT_EQ(capp.firma().codfisc, "");
    type("codfisc", "18547290");
    press("Iesire");
    EXPECT_EQ(capp.firma().codfisc, "18547290");

    choose("Diverse/9. Alegere societate");
    EXPECT_EQ(entries("societati"), (Texts{"BETASRL  -  CUI 18547290", "EXEMPLUSRL  -  CUI 12345674"}));
    screenshot("setsoc-cui");
    press("Invalideaza");
    screenshot("setsoc-invalidare");
    EXPECT_EQ(answer("Nu"),
              "Invalidati societatea BETASRL, cea deschisa acum ?\nEa iese din lista societatilor "
              "valide; o regasiti la Toate.");
    EXPECT_EQ(entries("societati").size(), 2);
    press("Invalideaza");
    // The default answer keeps the company.
    key("Return");
    EXPECT_EQ(entries("societati").size(), 2);
    press("Invalideaza");
    answer("Da");
    EXPECT_EQ(entries("societati"), Texts{"EXEMPLUSRL  -  CUI 12345674"});
    // The shorter list no longer holds the invalidated company, so the full one has to be shown
    // before it can be picked and made valid again.
    press("Toate");
    pick("societati", "BETASRL");
    press("Valideaza");
    EXPECT_EQ(entries("societati").size(), 2);
    press("Abandon");
}

// A company added by mistake for one already in the list shows it by its fiscal code; kept, it would stay
// there for good, empty and without a code.
TEST_F(CompanyWindows, ACompanyJustAddedThatIsAnotherOneLeavesTheList)
{
    start();
    addCompany("gama srl");
    ASSERT_EQ(front(), "frmFirma");
    // Taken while the new company is still the open one; once it has left the list, capp.company()
    // is another and the path could no longer be asked for.
    const Path folder = capp.folderOf(capp.company());
    ASSERT_TRUE(isFolder(folder));
    type("codfisc", "12345674");
    EXPECT_EQ(answer("Da"),
              "Codul fiscal 12345674 este deja al societatii EXEMPLUSRL (nr. 1) din lista.\n"
              "Societatea GAMASRL nu are inca date: o scoateti din lista si lucrati cu EXEMPLUSRL ?");
    EXPECT_NE(front(), "frmFirma");
    // Yes does several things at once: the first company is opened, the new one's row and folder
    // are removed, and the stored choice of company is set to 1.
    EXPECT_EQ(capp.soc, 1);
    EXPECT_EQ(trim(capp.firma().codfisc), "12345674");
    EXPECT_EQ(db().count<Soc>(), 1);
    EXPECT_FALSE(isFolder(folder));
    EXPECT_EQ(capp.setting("firma"), "1");
}

// A save or any other file put into the new company's folder is the user's: the company is not offered
// to leave the list, which would take its folder with it.
TEST_F(CompanyWindows, ACompanyWhoseFolderHoldsAFileOfItsOwnStaysInTheList)
{
    start();
    addCompany("gama srl");
    ASSERT_EQ(front(), "frmFirma");
    // The file lies one folder deeper than the company's own, so looking at the top level for
    // files alone would miss it.
    const Path save = capp.folderOf(capp.company()) / "112026" / "luna.db";
    makeFolder(save.parent_path());
    writeFile(save, "salvare");
    type("codfisc", "12345674");
    // The same code typed as before brings the plain refusal, without the question about removing
    // GAMASRL.
    EXPECT_EQ(answer(),
              "Codul fiscal 12345674 este deja al societatii EXEMPLUSRL (nr. 1) din lista.\nO firma se "
              "tine o singura data: alegeti-o din Diverse > 9. Alegere societate.");
    EXPECT_EQ(readFile(save), "salvare");
    EXPECT_EQ(db().count<Soc>(), 2);
    press("Iesire");
}

} // namespace
} // namespace brv::test
