#include "frame/national_lists.h"

#include "platform/csv.h"
#include "platform/text.h"
#include "tables/nomenclatures.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace brv {
namespace {

struct NationalList {
    const Table& (*table)();
    /// The column without which a row is of no use, beside the code.
    std::string_view name;
    /// A code keeps the row of the first file that has it.
    std::vector<std::string_view> files;
};

// Revision 3 of the activities has no work-accident rates and gives many old codes a new meaning.
// Only its new codes are taken, so that a company registered under one of them can choose it.
const NationalList nationalLists[] = {
    {Cor::table, "nume", {"cor.csv"}},
    {Localitati::table, "nume", {"siruta.csv"}},
    {Caen::table, "descriere", {"caen_rev1.csv"}},
    {Caenl::table, "den", {"caen_rev2.csv", "caen_rev3.csv"}},
};

Refusal refused(const Path& file, const std::string& why)
{
    return Refusal(cat("Nomenclatorul ", file.string(), " nu a putut fi incarcat: ", why,
                       " Nu s-a incarcat nimic din el."),
                   Refusal::Warning);
}

Refusal faulty(const Path& file, std::size_t line)
{
    return refused(file, cat("linia ", line, " este gresita."));
}

// No cell of these lists has two lines: one that does follows a quote left open, and holds other rows.
bool swallowsRows(const std::vector<std::string>& cells)
{
    return std::ranges::any_of(cells, [](const std::string& cell) { return contains(cell, "\n"); });
}

bool fits(const Value& value, const Field& field)
{
    return !value.isNumeric() || abs(value.number()) < powerOfTen(field.width);
}

// The publishers' files have more columns than the tables; a field without a column stays blank.
// A list is loaded only while empty, so a file read wrongly would stay wrong: text in another
// code page would reach the declarations as blanks, and a name under another heading would be lost.
std::vector<Record> rowsOf(const NationalList& list, const Path& file)
{
    const Table& table = list.table();
    std::string text = readFile(file).value_or("");
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    if (const std::size_t valid = validUtf8(text); valid < text.size())
        throw refused(file, cat("nu este scris in UTF-8 (linia ",
                                std::ranges::count(text.substr(0, valid), '\n') + 1,
                                "). Salvati-l cu codificarea UTF-8."));
    const auto lines = parseCsv(text);
    std::vector<Record> rows;
    if (lines.empty())
        return rows;
    const auto& header = lines.front();
    const std::string_view code = table.traits.unique;
    if (swallowsRows(header))
        throw faulty(file, 1);
    for (const std::string_view column : {code, list.name})
        if (std::ranges::find(header, column) == header.end())
            throw refused(file, cat("prima linie nu are coloana \"", column, "\"."));

    for (std::size_t line = 1; line < lines.size(); ++line) {
        if (lines[line].size() != header.size() || swallowsRows(lines[line]))
            throw faulty(file, line + 1);
        Record& row = rows.emplace_back(table);
        for (std::size_t column = 0; column < header.size(); ++column) {
            const Field* field = table.find(header[column]);
            const std::string cell = trim(lines[line][column]);
            if (!field || cell.empty())
                continue;
            const auto value = Value::parse(cell, field->kind);
            if (!value || !fits(*value, *field))
                throw faulty(file, line + 1);
            field->set(row.data(), *value);
        }
        if (row.get(code).empty())
            throw faulty(file, line + 1);
    }
    return rows;
}

void load(Database& db, const NationalList& list, const Path& folder)
{
    const Table& table = list.table();
    if (db.exists(table))
        return;
    std::vector<Record> rows;
    std::set<std::string> codes;
    for (const std::string_view file : list.files)
        for (Record& row : rowsOf(list, folder / file))
            if (codes.insert(row.get(table.traits.unique).text()).second)
                rows.push_back(std::move(row));
    if (rows.empty())
        return;

    Transaction tx(db);
    // Another running copy may have been quicker.
    if (tx.exists(table))
        return;
    for (const Record& row : rows)
        tx.insert(table, row.data());
    tx.commit();
}

} // namespace

Path nationalListsFolder()
{
    const char* chosen = std::getenv("BREVANA_NOMENCLATOARE");
    return chosen && *chosen ? Path(chosen) : programFolder() / "nomenclatoare";
}

void loadNationalLists(Database& db, Dialogue& user, const Path& folder)
{
    for (const NationalList& list : nationalLists) {
        try {
            load(db, list, folder);
        } catch (const Refusal& refusal) {
            user.warn(refusal.what());
        }
    }
}

} // namespace brv
