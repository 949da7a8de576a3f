/*
 * Reads the text of a case into typed rows, settings and declarations to write. The unnamed
 * section gives the month and the declarations, capp the settings, names starting with "expect."
 * the expected rows, and other names the rows to enter. Table and field names and kinds of value
 * are checked here, so that faults carry their line and later steps can set the values as they
 * are.
 */
#include "app/cases/case_file.h"

#include "tables/catalogue.h"

namespace brv {
namespace {

// Text is parsed into the field's kind, and a number becomes text for a text field. A date fits
// only a date field, or a text field if it was written as text.
std::optional<Value> asKind(const Value& value, Kind kind)
{
    if (value.kind() == Kind::Text)
        return Value::parse(value.text(), kind);
    if ((value.kind() == Kind::Date) != (kind == Kind::Date))
        return std::nullopt;
    if (kind == Kind::Text)
        return value.isNumeric() ? std::optional<Value>(value.number().text()) : std::nullopt;
    return kind == Kind::Flag ? Value::parse(value.number().text(), kind) : value;
}

CaseRow rowOf(std::string_view name, TomlSection section)
{
    const Table* table = findTable(name);
    if (!table)
        throw TomlFault(section.line, cat("there is no table ", name));
    for (TomlEntry& entry : section.entries) {
        const Field* field = table->find(entry.key);
        if (!field)
            throw TomlFault(entry.line, cat("table ", name, " has no field ", entry.key));
        const auto value = asKind(entry.value, field->kind);
        // The lookup by key returns a single entry, so a field given twice in a section fails here
        // for one of the two.
        if (!value || section.find(entry.key) != &entry)
            throw TomlFault(entry.line, cat(name, ".", entry.key, " cannot hold this value"));
        entry.value = *value;
    }
    return {table, std::move(section)};
}

Month monthOf(const TomlEntry& entry)
{
    const std::string text = entry.value.text();
    // "2025-03" is completed to 2025-03-01 and parsed as a day. The length is checked as well, so
    // that only the seven-character form passes.
    const Date first = Date::fromIso(text + "-01");
    if (text.size() != 7 || first.empty())
        throw TomlFault(entry.line, "the month is written \"2025-03\"");
    return first.yearMonth();
}

void readHead(const TomlSection& head, CaseFile& file)
{
    for (const TomlEntry& entry : head.entries) {
        if (entry.key == "month")
            file.month = monthOf(entry);
        else if (entry.key == "write")
            file.write.push_back(entry);
        else
            throw TomlFault(entry.line, "unknown key " + entry.key);
    }
}

} // namespace

void CaseRow::writeInto(Record& row) const
{
    for (const TomlEntry& entry : given.entries)
        row.set(entry.key, entry.value);
}

CaseFile parseCase(std::string_view text)
{
    constexpr std::string_view expect = "expect.";
    CaseFile file;
    for (const TomlSection& section : parseToml(text)) {
        if (section.name.empty())
            readHead(section, file);
        else if (section.name == "capp")
            file.capp = section.entries;
        else if (section.name.starts_with(expect))
            file.expected.push_back(rowOf(section.name.substr(expect.size()), section));
        else if (section.name != "expect" || !section.entries.empty())
            file.rows.push_back(rowOf(section.name, section));
    }
    if (file.month == Month())
        throw TomlFault(1, "the case names no month");
    return file;
}

} // namespace brv
