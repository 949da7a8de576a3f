/*
 * Drives the windows that close, erase, move, complete, recover and view archived payroll months,
 * through menu choices, button presses and keystrokes. The outcome is read back from three places:
 * what the window shows, the Arhiva1 rows in the database and the activity log. Several tests call
 * closeMonth directly while a window is open, so the window's own view of the month is out of date
 * and the refusal has to come from a fresh check.
 */
#include "app/ordinary_company.h"
#include "payroll/archive/closing.h"
#include "payroll/archive/corrections.h"
#include "support/activity_log.h"
#include "support/desk.h"
#include "tables/arhiva.h"
#include "tables/months.h"
#include "tables/organisation.h"

namespace brv::test {
namespace {

const std::string closedText = "Luna a fost inchisa! Datele nu pot fi modificate.";

/// January has only a deleted row. In February and March contract 1 is on workplace 1, contract 2 on
/// workplace 2, and contract 3 has a deleted row there.
struct ArchiveWindows : Desk {
    ArchiveWindows()
    {
        store(ordinaryWorkplace(2, 21));
        // Contract 3 gets rows for months 1 to 3, the others for 2 and 3. Its workplace is min(3,
        // 2) = 2, so it shares workplace 2 with contract 2.
        for (const int coda : {1, 2, 3}) {
            hire(9000, [&](Sal& row) { row.deleted = coda == 3; });
            for (int month = coda == 3 ? 1 : 2; month <= 3; ++month) {
                Arhiva1 row{ordinaryContract(coda), 2025, month};
                row.locm = std::min(coda, 2);
                // The archived pay is 1000 times the month while the contracts are hired at 9000,
                // so an amount tells where it came from: 1000 can come from January's row but not
                // from the contract.
                row.retrib = row.salbrut = 1000 * month;
                // Contract 2 alone is CF with a coef of 0; the completion test depends on this
                // difference when it switches the kind.
                row.cm = coda == 2 ? "CF" : "CM";
                row.coef = coda == 2 ? 0 : 1;
                row.deleted = coda == 3;
                store(row);
            }
        }
        start();
    }

    /// "month:coda@workplace" of every row; a deleted one in brackets.
    std::string archive() const
    {
        Texts rows;
        // Deleted rows are read too, so the text tells a row marked as deleted, in brackets, from
        // one that is gone.
        for (const Arhiva1& row : db().select<Arhiva1>(orderBy("luna, coda").withDeleted()))
            rows.push_back(
                cat(row.deleted ? "(" : "", row.luna, ":", row.coda, "@", row.locm, row.deleted ? ")" : ""));
        return join(rows, " ");
    }

    // What archive() gives right after the constructor. "(1:3@2)" is January, contract 3,
    // workplace 2, deleted.
    const std::string untouched = "(1:3@2) 2:1@1 2:2@2 (2:3@2) 3:1@1 3:2@2 (3:3@2)";
};

TEST_F(ArchiveWindows, MonthsAreClosedAndReopenedForOneCompany)
{
    // Company 2 starts with March closed. The empty list below shows that its months are not
    // listed for company 1, and the last isClosed that reopening March for company 1 leaves it
    // closed here.
    store(Valid{.firma = 2, .ln = Month{2025, 3}.ln()});
    choose("Intretinere/k. Validare state de plata");
    EXPECT_EQ(entries("Luni validate"), Texts{});
    press("Valideaza");
    screenshot("validare");
    press("Valideaza");
    // The third press adds no month: January, whose single row is deleted, does not join the
    // closed ones.
    press("Valideaza");
    EXPECT_EQ(entries("Luni validate"), Texts({"Martie 2025", "Februarie 2025"}));

    pick("Luni validate", "Martie 2025");
    press("Invalideaza");
    EXPECT_EQ(answer("Da"), "Sigur doriti invalidarea lunii Martie 2025 ?");
    EXPECT_EQ(entries("deschise"), Texts{"Martie 2025"});
    EXPECT_TRUE(isClosed(db(), 1, {2025, 2}) && !isClosed(db(), 1, {2025, 3}) &&
                isClosed(db(), 2, {2025, 3}));
    EXPECT_TRUE(has(activityLog(office), "[validare stat]\tan=2025\tluna=3\t-"));
}

TEST_F(ArchiveWindows, ErasingTakesOneWorkplaceOfOneOpenMonth)
{
    closeMonth(office, {2025, 1});
    choose("Intretinere/7. Stergere luna");
    // January is the one closed month so far, so a refusal on opening means that the window starts
    // on it.
    EXPECT_EQ(answer(), closedText);
    EXPECT_FALSE(isEnabled("Sterge"));

    pick("Luna", "Februarie 2025");
    selectRow("locm", 1);
    screenshot("st_luna");
    press("Sterge");
    // February loses both rows of workplace 2, the live one and the one already marked as deleted,
    // and neither comes back in brackets: erasing removes rows instead of marking them.
    EXPECT_EQ(archive(), "(1:3@2) 2:1@1 3:1@1 3:2@2 (3:3@2)");
    EXPECT_EQ(rowsOf("locm"), Texts{"EXEMPLU SRL|1"});

    closeMonth(office, {2025, 2});
    press("Sterge");
    EXPECT_EQ(answer(), closedText);
    EXPECT_FALSE(isEnabled("Sterge"));
    EXPECT_TRUE(has(archive(), "2:1@1"));
}

TEST_F(ArchiveWindows, OneContractIsMovedOrDeleted)
{
    choose("Intretinere/g. Modificare arhiva");
    screenshot("modarhiva");
    // No destination is picked in this test, and the move further down ends on workplace 1, where
    // contract 1 already is. A press that changes nothing must leave no log entry.
    press("Muta");
    EXPECT_EQ(activityLog(office), "");

    tick("Loc de munca");
    pick("locm", "SECTIA 2");
    // Contract 3 also has a March row on this workplace, but it is deleted and so not listed.
    EXPECT_EQ(rowsOf("angajati"), Texts{"ANGAJAT000002 ION  (2)|SECTIA 2|2"});
    press("Muta");
    press("Sterge");
    answer("Nu");
    press("Sterge");
    answer("Da");
    // Unlike erasing a month, this deletion keeps the row and marks it, hence the brackets around
    // 3:1@1.
    EXPECT_EQ(archive(), "(1:3@2) 2:1@1 2:2@2 (2:3@2) (3:1@1) 3:2@1 (3:3@2)");
    EXPECT_TRUE(has(activityLog(office), "[modicare arhiva]\tan=2025\tluna=3\t2\t->1"));
}

TEST_F(ArchiveWindows, AMonthClosedMeanwhileIsNotChanged)
{
    choose("Intretinere/g. Modificare arhiva");
    pick("destinatie", "SECTIA 2");
    closeMonth(office, {2025, 3});
    press("Muta");
    EXPECT_EQ(answer(), closedText);
    EXPECT_FALSE(isEnabled("Muta") || isEnabled("Sterge"));

    pick("Luna", "Februarie 2025");
    press("Sterge");
    // Closed between the question and its answer, so a check made when the button was pressed is
    // not enough; the month must be checked again after the confirmation.
    closeMonth(office, {2025, 2});
    answer("Da");
    EXPECT_EQ(answer(), closedText);
    EXPECT_EQ(archive(), untouched);
}

TEST_F(ArchiveWindows, CompletionMendsAnOpenMonthButNotItsDeductionNorAClosedMonth)
{
    // The row ends with the cells "schimba tip" and the function: End goes to the function, Left
    // steps back to "schimba tip" and Space activates it.
    const auto switchKind = [&](int row) {
        selectRow("arhiva", row);
        for (const char* stroke : {"End", "Left", "Space"})
            key(stroke);
    };
    store(Roluri{.cod = 4, .den = "CASIER"});
    choose("Diverse/d. Completare angajare/lichidare/tip functie");
    typeCell("arhiva", 1, 2, "20/03/2025");
    typeCell("arhiva", 1, 5, "CASIER");
    screenshot("complet");
    switchKind(1);
    EXPECT_EQ(rowsOf("arhiva").at(1),
              "ANGAJAT000002 ION|03/01/2000|20/03/2025|Loc de baza|schimba tip|CASIER");
    EXPECT_TRUE(db().exists<Arhiva1>(
        where("luna = 3 AND cm = 'CM' AND rol = 4 AND data_plec = '2025-03-20' AND salbrut = 3000")));

    switchKind(1);
    // Contract 2, with a coef of 0, goes to CM and back, while contract 1, with a coef of 1, is
    // refused and stays CM. That leaves one CF row in March.
    switchKind(0);
    EXPECT_TRUE(has(answer(), "nu se poate schimba in acest mod tipul!"));
    EXPECT_EQ(db().count<Arhiva1>(where("luna = 3 AND cm = 'CF'")), 1);

    // Closed while the window is open: neither a date nor the kind changes.
    closeMonth(office, office.month);
    const std::string kept = archive();
    switchKind(1);
    EXPECT_EQ(answer(), "Luna a fost inchisa! Nu se pot reface calculele.");
    EXPECT_EQ(db().count<Arhiva1>(where("luna = 3 AND cm = 'CF'")), 1);
    Arhiva1 typed = *db().first<Arhiva1>(where("luna = 3 AND coda = 2"));
    typed.data_plec = Date(2025, 3, 21);
    // Calls the operation without the window, so the refusal does not depend on a disabled cell or
    // button.
    EXPECT_EQ(refusalOf([&] { completeArchivedContract(office, typed, "data_plec"); }),
              "Luna a fost inchisa! Nu se pot reface calculele.");
    // archive() shows neither dates nor kinds, so the date typed before the closing needs its own
    // query.
    EXPECT_TRUE(db().exists<Arhiva1>(where("luna = 3 AND coda = 2 AND data_plec = '2025-03-20'")));
    EXPECT_EQ(archive(), kept);
}

TEST_F(ArchiveWindows, ALeaverIsRecoveredFromADeletedRow)
{
    choose("Intretinere/i. Recuperare date din statul de plata");
    screenshot("recupstat");
    pick("Luna", "Ianuarie 2025");
    EXPECT_EQ(entries("angajati"), Texts{"ANGAJAT000003 ION (ECONOMIST)  [SECTIA 2]"});
    press("Recupereaza");
    EXPECT_EQ(note(), "Recuperat date pentru ANGAJAT000003 ION");
    EXPECT_FALSE(contract(3).deleted);
    // January's 1000 replaces the 9000 of the hiring. Contract 2 keeps its 9000, and the archive
    // is only read: its January row stays deleted.
    EXPECT_EQ(contract(3).retrib, 1000_lei);
    EXPECT_EQ(contract(2).retrib, 9000_lei);
    EXPECT_EQ(archive(), untouched);
}

TEST_F(ArchiveWindows, TheViewerShowsOneMonth)
{
    choose("Intretinere/6. Vizualizare arhiva");
    EXPECT_FALSE(canChoose("Intretinere/6. Vizualizare arhiva"));
    EXPECT_EQ(shown("Luna"), "Februarie 2025");
    pick("Luna", "Martie 2025");
    press("Consultare");
    EXPECT_EQ(rowsOf("grdListare"), Texts({"ANGAJAT000001 ION|3000|EXEMPLU SRL|Direct|3000|1",
                                           "ANGAJAT000002 ION|3000|SECTIA 2|Direct|3000|2"}));
    screenshot("viz_arh", true);
}

using EmptyArchive = Desk;

TEST_F(EmptyArchive, OffersNothingToChange)
{
    start();
    choose("Intretinere/6. Vizualizare arhiva");
    EXPECT_TRUE(has(answer(), "Tabela nu contine nici o inregistrare."));
    EXPECT_EQ(front(), "");

    for (const auto& [entry, action] : {std::pair("7. Stergere luna", "Sterge"),
                                        {"g. Modificare arhiva", "Muta"},
                                        {"i. Recuperare date din statul de plata", "Recupereaza"},
                                        {"k. Validare state de plata", "Valideaza"}}) {
        choose(cat("Intretinere/", entry));
        // The button may be disabled or may do nothing; both pass, as long as Esc leaves no window
        // in front and the log stays empty.
        if (isEnabled(action))
            press(action);
        key("Esc");
        EXPECT_EQ(front(), "") << entry;
    }
    EXPECT_EQ(activityLog(office), "");
}

} // namespace
} // namespace brv::test
