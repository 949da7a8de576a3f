#include "app/ordinary_company.h"
#include "support/desk.h"
#include "tables/arhiva.h"
#include "tables/catalogue.h"
#include "tables/medical.h"
#include "tables/months.h"
#include "tables/production.h"

namespace brv::test {
namespace {

const std::string closedText = "Luna a fost inchisa! Nu se pot reface calculele.";
// The two archive windows that choose a month have words of their own.
const std::string archiveClosedText = "Luna a fost inchisa! Datele nu pot fi modificate.";

/// March 2025 with one employee, his certificate of 3 to 14 March, his production and the month's
/// archive, all entered while the month was open; then the month is closed.
struct ClosedMonth : Desk {
    ClosedMonth()
    {
        office.pontaj = 1;
        hire(5000);
        store(Arhiva1{ordinaryContract(1), 2025, 3});
        store(Arhiva2{.an = 2025, .luna = 3, .coda = 1, .codp = 1, .fel = 1});
        store(Pontaje{.data = Date(2025, 3, 5), .coda = 1, .codp = "P1", .faza = 1, .cant = 10});
        start();
        choose("Actualizare/1. Personal/1. General");
        press("Concedii Medicale");
        press("adaugaCertificat");
        type("data", "03032025");
        // Twelve days are more than a family doctor may give.
        type("data3", "14032025");
        answer();
        for (const auto& [box, text] :
             {std::pair{"serie", "A"}, {"numar", "1"}, {"baza", "30000"}, {"zmed", "126"}})
            type(box, text);
        press("Iesire");
        key("Ctrl+S");
        key("Esc");
        closeMonth();
    }

    void closeMonth() { store(Valid{.firma = office.soc, .ln = office.month.ln()}); }

    /// Every row of every table of the company, deleted ones included.
    std::string everything() const
    {
        std::string rows;
        for (const Table* table : schemaOf(Home::Company).tables)
            for (const Record& row : db().select(*table, Query().withDeleted())) {
                rows += table->name;
                for (const Field& field : table->fields)
                    rows += cat("|", row.get(field.name).text());
                rows += "\n";
            }
        return rows;
    }
};

TEST_F(ClosedMonth, EveryWriterRefusesItAndChangesNothing)
{
    ASSERT_EQ(db().count<Concmed>(), 1);
    ASSERT_EQ(contract(1).zcmfp, 5);
    const std::string before = everything();

    const struct {
        const char* name;
        std::function<void()> slip;
        std::string refusal = closedText;
    } writers[] = {
        {"contract calculation, before any question",
         [&] {
             choose("Actualizare/1. Personal/1. General");
             type("premii", "100");
             press("Calcul salar");
         }},
        {"saving the month's inputs", [&] { key("Ctrl+S"); }},
        {"adding a certificate",
         [&] {
             key("Ctrl+Z");
             press("Concedii Medicale");
             press("adaugaCertificat");
         }},
        {"deleting a certificate",
         [&] {
             press("Sterge");
             answer("Da");
         }},
        {"changing a certificate", [&] { type("numar", "2"); }},
        {"daily timesheet",
         [&] {
             key("Esc");
             key("Esc");
             choose("Actualizare/1. Personal/6. Pontaj Zilnic");
             typeOn("8");
             key("Return");
         }},
        {"tickets of the month",
         [&] {
             press("Iesire");
             choose("Diverse/l. Alte tichete");
             type("Valoare", "5");
             press("Seteaza");
         }},
        {"production",
         [&] {
             key("Esc");
             choose("Productie/Calcul productie");
         }},
        {"production entered",
         [&] {
             choose("Productie/Productie individuala");
             key("Ctrl+Del");
             answer("Da");
         }},
        {"dependants' snapshot",
         [&] { choose("Actualizare/1. Personal/5. Salvare date persoane intretinute"); }},
        {"dependants' coefficients", [&] { choose("Actualizare/1. Personal/3. Recalculare coeficient"); }},
        {"settlement month opening", [&] { choose("Diverse/2. Deschidere luna lichidare"); }},
        {"advance month opening", [&] { choose("Diverse/3. Deschidere luna avans"); }},
        {"restoring the saved month", [&] { choose("Intretinere/d. Recuperare date salvate"); }},
        {"archive upkeep", [&] { choose("Intretinere/7. Stergere luna"); }, archiveClosedText},
        {"recovering a contract from the archive",
         [&] {
             key("Esc");
             choose("Intretinere/i. Recuperare date din statul de plata");
             press("Recupereaza");
         }},
        {"switching the kind of an archived contract",
         [&] {
             key("Esc");
             choose("Diverse/d. Completare angajare/lichidare/tip functie");
             typeCell("arhiva", 0, 2, "");
             selectRow("arhiva", 0);
             for (const char* stroke : {"End", "Left", "Space"})
                 key(stroke);
         }},
        {"achievement coefficients",
         [&] {
             key("Esc");
             choose("Diverse/k. Coeficienti realizare");
             press("adauga_locuri");
         }},
        {"evening out the bases of conventions",
         [&] {
             key("Esc");
             choose("Diverse/m. Egalizare baze contributii conventii/drepturi");
         }},
        {"month calculation",
         [&] {
             key("Esc");
             choose("Actualizare/3. Calcul");
         }},
    };
    for (const auto& writer : writers) {
        writer.slip();
        EXPECT_EQ(answer(), writer.refusal) << writer.name;
        EXPECT_EQ(everything(), before) << writer.name;
    }
}

using ClosedArchive = Desk;

TEST_F(ClosedArchive, RemovingALeaverForGoodKeepsHisClosedMonths)
{
    const Sal leaver = hire(5000, [](Sal& row) { row.deleted = true; });
    for (const int month : {2, 3})
        store(Arhiva1{ordinaryContract(leaver.coda), 2025, month});
    store(Valid{.firma = office.soc, .ln = Month{2025, 2}.ln()});
    start();
    choose("Actualizare/1. Personal/4. Reangajare persoana");
    press("Stergere");
    EXPECT_EQ(answer("Da"), "Siguri doriti stergerea definitiva a acestui angajat ?");
    EXPECT_EQ(db().count<Sal>(Query().withDeleted()), 0);
    EXPECT_EQ(archivedMonths(db()), (std::vector<Month>{{2025, 2}}));
}

} // namespace
} // namespace brv::test
