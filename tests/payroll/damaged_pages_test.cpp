/*
 * Damages single pages of the database files and checks that calculating, saving and restoring
 * either repair the loss or refuse with a message that names the trouble. The fixture builds a
 * company whose month is calculated, saved and backed up; the test keeps the bytes of its four
 * files and puts them back before each case. One table is then damaged, one operation runs, and
 * the rows or files that must survive are compared with their earlier state.
 */
#include "app/calculation.h"
#include "payroll/calculation/readiness.h"
#include "payroll/month/saving.h"
#include "support/company.h"
#include "tables/arhiva.h"
#include "tables/catalogue.h"
#include "tables/legal.h"
#include "tables/locm.h"

#include <sqlite3.h>

#include <fstream>
#include <random>

namespace brv::test {
namespace {

// Zeroed and RandomBytes overwrite a whole page, while CutShort changes only two bytes of its
// header and leaves a page that still looks well formed.
enum class Damage { Zeroed, CutShort, RandomBytes };

/// Forty contracts with a dependant each, January and February 2025 closed in the archive, March
/// calculated, saved and copied by the start of its next calculation.
struct DamagedPages : Company {
    DamagedPages()
    {
        for (int i = 1; i <= 40; ++i) {
            // The number is padded to three digits, so contract 20 is ANGAJAT020, the name that
            // the end of the test looks for in the saved file.
            hire(4050 + 10 * i, [&](Sal& row) { row.nume = cat("ANGAJAT", zeroFata(i, 3)); });
            store(Sal2{.coda = i, .codp = 1, .fel = 2});
        }
        for (const int month : {1, 2}) {
            for (int coda = 1; coda <= 40; ++coda)
                keepInArchive(contract(coda), {2025, month});
            store(Valid{.firma = office.soc, .ln = Month{2025, month}.ln()});
        }
        // The order matters: the month has to be calculated and its dependants archived before
        // salvLuna saves it, and the second calcSal comes last so that the backup it makes holds
        // the finished month.
        EXPECT_TRUE(calcSal(office, user));
        EXPECT_TRUE(calculateMonth(office, user));
        for (int coda = 1; coda <= 40; ++coda)
            store(Arhiva2{.an = 2025, .luna = 3, .coda = coda, .codp = 1, .fel = 2});
        salvLuna(office, user);
        EXPECT_EQ(calcSal(office), std::nullopt);
        // The test counts messages exactly, so those of the preparation must go.
        user.messages.clear();
    }

    Path companyFile() const { return Office::databaseIn(office.companyFolder()); }
    Path sharedFile() const { return office.folder / "date" / "comun.db"; }
    Path backup() const { return office.companyFolder() / "arhiva.db"; }
    Path save() const { return office.companyFolder() / "032025" / "luna.db"; }
    // The test relies on this order: pristine[2] is the backup and pristine[3] the save.
    std::vector<Path> files() const { return {companyFile(), sharedFile(), backup(), save()}; }

    std::string everything() const { return everyCompanyRow(db()); }

    /// Damages a page of the table's own rows, the middle one of several, behind the program's back.
    static void damage(const Path& file, const std::string& table, Damage how)
    {
        sqlite3* connection = nullptr;
        sqlite3_stmt* statement = nullptr;
        sqlite3_open(file.c_str(), &connection);
        // dbstat gives one row per page, with indexes under their own names, so the filter leaves
        // just the pages that hold the table's rows. A table small enough for one page has its
        // root listed as a leaf.
        sqlite3_prepare_v2(
            connection,
            "SELECT pageno, (SELECT page_size FROM pragma_page_size) FROM dbstat WHERE name = ? "
            "AND pagetype = 'leaf' ORDER BY pageno",
            -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::pair<std::int64_t, std::int64_t>> leaves;
        while (sqlite3_step(statement) == SQLITE_ROW)
            leaves.emplace_back(sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1));
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        ASSERT_FALSE(leaves.empty()) << file << " " << table;
        // Of 5 leaves this takes the third, of a single one that one.
        const auto [page, size] = leaves[leaves.size() / 2];

        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        // SQLite numbers pages from 1: with pages of 4096 bytes, page 3 starts at 8192. Page 1,
        // which begins with the file header, belongs to the schema and is never a table's leaf.
        const std::streamoff start = (page - 1) * size;
        // A page of zeros, written as it is for Zeroed and replaced or filled below for the other
        // two.
        std::string content(std::size_t(size), '\0');
        if (how == Damage::CutShort) {
            // The count of cells in the page's header: the rows past the new count are still there,
            // but nothing leads to them.
            bytes.seekg(start + 3);
            unsigned char count[2];
            bytes.read(reinterpret_cast<char*>(count), 2);
            // The count is stored with the high byte first: bytes 0 and 40 mean 40 cells.
            const int cells = count[0] << 8 | count[1];
            // The new count is 1, so a page with a single cell would stay undamaged and the case
            // would prove nothing.
            ASSERT_GT(cells, 1) << table;
            content = {char(0), char(1)};
            // Reading moved the position, and a file stream also needs a seek between a read and a
            // write.
            bytes.seekp(start + 3);
        } else {
            if (how == Damage::RandomBytes) {
                // Seeded with the page number, so the same page gets the same bytes in every run
                // and a failure can be repeated.
                std::mt19937 bits{unsigned(page)};
                for (char& byte : content)
                    byte = char(bits());
            }
            bytes.seekp(start);
        }
        bytes.write(content.data(), std::streamsize(content.size()));
    }
};

TEST_F(DamagedPages, NothingIsLostAndTheUserIsTold)
{
    enum Operation { Calculation, Saving, Restoring };
    // Without a flag the company's own database is damaged; inSave picks the saved month and
    // inShared the database common to all companies.
    const struct {
        Operation operation;
        const char* table;
        bool inSave = false;
        bool inShared = false;
    } cases[] = {
        {Calculation, "arhiva1"},
        {Calculation, "sal"},
        {Calculation, "sal2"},
        {Calculation, "locm"},
        {Calculation, "difproc", false, true},
        {Saving, "sal"},
        {Saving, "sal2"},
        {Saving, "arhiva1"},
        {Saving, "arhiva2"},
        {Restoring, "sal", true},
        {Restoring, "arhiva1", true},
    };
    std::vector<std::optional<std::string>> pristine;
    for (const Path& file : files())
        pristine.push_back(readFile(file));
    const std::string before = everything();

    for (const auto& c : cases)
        for (const Damage how : {Damage::Zeroed, Damage::CutShort, Damage::RandomBytes}) {
            if (how == Damage::CutShort && std::string_view(c.table) == "locm")
                continue; // one workplace, one cell
            const std::string name = cat(int(c.operation), " ", c.table, " ", int(how));
            // All four files go back, not just the damaged one, because the previous operation may
            // have written to others.
            for (std::size_t i = 0; i < files().size(); ++i)
                writeFile(files()[i], *pristine[i]);
            damage(c.inSave ? save() : c.inShared ? sharedFile() : companyFile(), c.table, how);
            // The files were changed outside the program, so the company is entered again before
            // the operation.
            office.schimbaDir(office.company());
            user.messages.clear();

            if (c.operation == Calculation) {
                // Of the tables tried, only arhiva1 is repaired by the calculation, and calcSal
                // then gives true; for the others it must give false and stop.
                const bool repaired = std::string_view(c.table) == "arhiva1";
                EXPECT_EQ(calcSal(office, user), repaired) << name;
                ASSERT_EQ(user.messages.size(), 1u) << name;
                if (repaired) {
                    EXPECT_TRUE(user.messages[0].starts_with("Eroare reparata\n"))
                        << name << user.messages[0];
                    EXPECT_EQ(everything(), before) << name;
                } else {
                    EXPECT_EQ(user.messages[0],
                              cat("Tabela ", c.table,
                                  " este deteriorata !\rProcedura de calcul nu poate continua: luna ar iesi "
                                  "calculata fara datele pierdute."))
                        << name;
                }
                // Checked after a refusal as well as a repair: a damaged database must not replace
                // the good copy.
                EXPECT_EQ(readFile(backup()), pristine[2]) << name;
            } else if (c.operation == Saving) {
                EXPECT_EQ(refusalOf([&] { salvLuna(office, user); }),
                          cat("Salvarea nu a reusit !\rTabela ", c.table,
                              " este deteriorata !\rSalvarea de dinainte a ramas neschimbata."))
                    << name;
                // The earlier save must stay the same byte for byte, since a failed attempt may
                // not cost the user the last good one.
                EXPECT_EQ(readFile(save()), pristine[3]) << name;
            } else {
                // The answer is queued beforehand because rec_date asks before it restores.
                user.answers = {Answer::Yes};
                const std::string refusal = refusalOf([&] { rec_date(office, user); });
                EXPECT_TRUE(refusal.starts_with("Eroare recuperare!\rDatele salvate sunt deteriorate: "))
                    << name << refusal;
                // Here only the save was damaged, so the refusal must come before any current row
                // is replaced.
                EXPECT_EQ(everything(), before) << name;
            }
        }

    // A letter changed inside a saved row leaves every page well formed.
    for (std::size_t i = 0; i < files().size(); ++i)
        writeFile(files()[i], *pristine[i]);
    std::string saved = *pristine[3];
    const std::size_t at = saved.find("ANGAJAT020");
    ASSERT_NE(at, std::string::npos);
    // ANGAJAT has 7 letters, so this turns ANGAJAT020 into ANGAJATX20. The length stays the same
    // and no page structure is touched, so only a check of the contents can notice it.
    saved[at + 7] = 'X';
    writeFile(save(), saved);
    office.schimbaDir(office.company());
    user.answers = {Answer::Yes};
    EXPECT_EQ(refusalOf([&] { rec_date(office, user); }),
              cat("Eroare recuperare!\rDatele salvate sunt deteriorate: In fisierul ", save().string(),
                  " tabela sal are date schimbate.\rDatele existente au ramas neschimbate."));
    EXPECT_EQ(everything(), before);
}

} // namespace
} // namespace brv::test
