/*
 * Builds the starting state of a case: an ordinary company, then the case's settings and rows laid
 * over it. Rows go in by stages, one transaction for each, because the defaults of later rows are
 * read from earlier ones. Within a stage, a row either changes the default row with the same key
 * or becomes a new row filled with ordinary values. In both ways the values that the case gives
 * are written last and win.
 */
#include "app/cases/case_entry.h"

#include "app/ordinary_company.h"
#include "payroll/month/full_month.h"
#include "personnel/workplaces.h"
#include "platform/text.h"
#include "tables/arhiva.h"
#include "tables/medical.h"

#include <algorithm>
#include <map>

namespace brv {
namespace {

/// The fields that tell the rows of a table apart.
std::string_view keyOf(const Table& table)
{
    // These tables are given their key here instead of through their traits. An empty result from
    // this function means that no key is known, and a row of such a table is then added as a new
    // one.
    static const std::map<std::string_view, std::string_view> undeclared = {
        {"difproc", "datamin"}, {"impded", "datamin"}, {"coefded", "datamin"}, {"impded2", "cod, anual, poz"},
        {"zilelib", "data"},    {"tipcm", "cod"},      {"tipconc", "cod"},     {"d112c", "cod"},
        {"luni", "cod"}};
    if (const auto found = undeclared.find(table.name); found != undeclared.end())
        return found->second;
    return table.traits.unique.empty() ? table.traits.uniqueAmongLive : table.traits.unique;
}

/// Stores the rows of a case, each on top of what is ordinary for its table.
class RowEntry {
public:
    RowEntry(Office& office, Transaction& tx) : office(office), tx(tx) {}

    void store(const CaseRow& row)
    {
        // A default row is changed in place, so its fields that the case leaves out keep their
        // values.
        std::optional<Record> record = defaultRow(row);
        if (record) {
            row.writeInto(*record);
            tx.update(*row.table, record->data());
            return;
        }
        Record fresh = newRow(row);
        row.writeInto(fresh);
        // Hours are worked out after the case's values are in, since they depend on the workplace
        // and the terms of the contract. A case that gives oel itself keeps its own figure.
        if (row.table == &Sal::table() && !row.given.find("oel"))
            workWholeMonth(fresh.as<Sal>());
        // emplace keeps the first row id stored for a table and ignores later ones, which makes it
        // the border between default rows and the case's own.
        firstOwnRow.emplace(row.table, tx.insert(*row.table, fresh.data()));
    }

private:
    /// The row with the same key that was there before the case.
    std::optional<Record> defaultRow(const CaseRow& row) const
    {
        // For these tables the existing row is meant whatever the case gives, as it is for a
        // workplace without a code.
        const bool hasOnlyOneRow = row.table == &Firma::table() || row.table == &Soc::table();
        if (hasOnlyOneRow || (row.table == &Locm::table() && !row.given.find("locm")))
            return tx.first(*row.table);
        if (keyOf(*row.table).empty())
            return std::nullopt;

        // The key is read from a blank record with the case's values in it, so a key field that
        // the case omits is compared by its blank value.
        Record wanted(*row.table);
        row.writeInto(wanted);
        const auto own = firstOwnRow.find(row.table);
        // Only rows older than the case's first own row qualify. Without this limit a second row
        // with the same key would silently overwrite the first, instead of being reported as a
        // duplicate.
        Query query = own == firstOwnRow.end() ? Query() : where("rowid < ?", own->second);
        for (const std::string& field : split(keyOf(*row.table), ','))
            query = query.is(trim(field), wanted.get(trim(field)));
        return tx.first(*row.table, query);
    }

    Record newRow(const CaseRow& row) const
    {
        if (row.table == &Sal::table())
            return Record(ordinaryContract(codeOf(row, "coda", next(Sal::table(), "coda"))));
        if (row.table == &Arhiva1::table())
            return Record(archivedContract(codeOf(row, "coda", 1)));
        // Relatives are numbered within their person: if the largest codp for that coda is 2, the
        // new one gets 3.
        if (row.table == &Sal2::table())
            return Record(
                Sal2{.codp = next(Sal2::table(), "codp", where("coda = ?", codeOf(row, "coda", 0)))});
        if (row.table == &Concmed::table())
            return Record(Concmed{.cod = next(Concmed::table(), "cod"), .luna = office.month.serial()});
        if (row.table == &Locm::table())
            return Record(ordinaryWorkplace(codeOf(row, "locm", 1), office.zilel));
        return Record(*row.table);
    }

    /// An ordinary contract of the person who has that code now.
    Arhiva1 archivedContract(int coda) const
    {
        // Starts from an ordinary contract and takes over name and personal code when a contract
        // with that code exists, deleted or not. The contracts must therefore be stored before the
        // archive rows.
        Arhiva1 row{ordinaryContract(coda)};
        if (const auto person = tx.first<Sal>(where("coda = ?", coda).withDeleted())) {
            row.nume = person->nume;
            row.prenume = person->prenume;
            row.cnp = person->cnp;
        }
        return row;
    }

    void workWholeMonth(Sal& contract) const
    {
        const Locm workplace = Workplaces(tx)[contract.locm];
        contract.oel =
            fullMonthHours(contract, workplace, office.ziledif ? Number(workplace.zile) : office.zilel);
    }

    static int codeOf(const CaseRow& row, std::string_view field, int otherwise)
    {
        const TomlEntry* entry = row.given.find(field);
        return entry ? entry->value.toInt() : otherwise;
    }

    // Deleted rows are counted too, so that their numbers are not given out again.
    int next(const Table& table, std::string_view field, const Query& among = {}) const
    {
        return tx.largest(table, field, among.withDeleted()).toInt() + 1;
    }

    Office& office;
    Transaction& tx;
    std::map<const Table*, RowId> firstOwnRow;
};

void enterRows(Office& office, const std::vector<CaseRow>& rows)
{
    Transaction tx(office.db());
    RowEntry entry(office, tx);
    for (const CaseRow& row : rows) {
        try {
            entry.store(row);
        } catch (const DuplicateKey&) {
            // Turns the database's complaint into a fault at the line of the case's row. The
            // commit below is then not reached.
            throw TomlFault(row.given.line, cat("another row of ", row.table->name, " has the same key"));
        }
    }
    tx.commit();
}

void enterSettings(Office& office, const std::vector<TomlEntry>& members)
{
    for (const TomlEntry& member : members) {
        if (member.key == "zilel")
            office.zilel = member.value.toInt();
        else if (!office.set(member.key, member.value))
            throw TomlFault(member.line, "capp has no member " + member.key);
    }
    office.dirdisc = folderSetting(office.dirdisc);
    office.dir112 = folderSetting(office.dir112);
    storeSettings(office);

    Transaction tx(office.db());
    // This runs before the case's own workplaces are entered, so a zile given there replaces the
    // general figure.
    tx.set<Locm>({{"zile", office.zilel}});
    tx.commit();
}

// Each stage takes its defaults from those before it, wherever its rows stand in the file.
enum Stage { Law, Places, Contracts, Rest };

// Keeps the order of the file within a stage. A table belongs to exactly one stage, so the row
// border that RowEntry remembers need not outlive it.
std::vector<CaseRow> rowsOf(const CaseFile& file, Stage stage)
{
    const auto stageOf = [](const CaseRow& row) {
        if (row.table->traits.home == Home::Shared)
            return Law;
        return row.table == &Locm::table() ? Places : row.table == &Sal::table() ? Contracts : Rest;
    };
    std::vector<CaseRow> rows;
    std::ranges::copy_if(file.rows, std::back_inserter(rows),
                         [&](const CaseRow& row) { return stageOf(row) == stage; });
    return rows;
}

} // namespace

void enterCase(Office& office, const CaseFile& file)
{
    openOrdinaryCompany(office, file.month);
    enterRows(office, rowsOf(file, Law));
    // The case's own holidays and company row count from here on.
    office.schimbaDir(office.company());
    enterSettings(office, file.capp);
    for (const Stage stage : {Places, Contracts, Rest})
        enterRows(office, rowsOf(file, stage));
}

} // namespace brv
