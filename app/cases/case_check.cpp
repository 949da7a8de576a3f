/*
 * Compares the rows that a case expects with those in the database and words each difference as a
 * line that points into the case file. The public function picks the row that matches best; the
 * private overload then lists the fields in which that row differs, so a full match gives an empty
 * list.
 */
#include "app/cases/case_check.h"

#include <algorithm>

namespace brv {
namespace {

std::string shown(const Value& value)
{
    switch (value.kind()) {
    case Kind::Text: return cat("\"", value, "\"");
    case Kind::Date: return value.empty() ? "\"\"" : value.date().iso();
    case Kind::Flag: return value.flag() ? "true" : "false";
    default: return value.number().text();
    }
}

std::vector<std::string> differences(const Record& row, const CaseRow& expected)
{
    std::vector<std::string> lines;
    for (const auto& [field, value, line] : expected.given.entries)
        if (row.get(field) != value)
            lines.push_back(cat("line ", line, ": ", row.table().name, ".", field, " is ",
                                shown(row.get(field)), ", expected ", shown(value)));
    return lines;
}

// A case names the row first and its figures after, so the earlier values weigh more.
std::vector<bool> agreement(const Record& row, const CaseRow& expected)
{
    std::vector<bool> agrees;
    for (const TomlEntry& entry : expected.given.entries)
        agrees.push_back(row.get(entry.key) == entry.value);
    return agrees;
}

} // namespace

std::vector<std::string> differences(const Reader& db, const CaseRow& expected)
{
    const std::vector<Record> rows = db.select(*expected.table, Query().withDeleted());
    if (rows.empty())
        return {cat("line ", expected.given.line, ": ", expected.table->name, " has no rows")};
    // Vectors of flags compare from the front, true above false: a row agreeing as {true, false,
    // false} beats {false, true, true}. Of equally near rows the first is taken.
    const auto nearest =
        std::ranges::max_element(rows, {}, [&](const Record& row) { return agreement(row, expected); });
    return differences(*nearest, expected);
}

} // namespace brv
