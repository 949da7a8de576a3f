/*
 * Flattens a parsed TOML tree into a list of sections with dotted names. collect() handles a table
 * and collectNode() each thing inside it, and they call each other for nested tables, while plain
 * values become entries of the table around them. The toml++ tables are walked by key and not by
 * place in the text, so entries and sections are sorted by line number afterwards.
 */
#include "platform/toml_sections.h"

#include <toml++/toml.h>

#include <algorithm>
#include <charconv>

namespace brv {
namespace {

int lineOf(const toml::node& node)
{
    return static_cast<int>(node.source().begin.line);
}

// The shortest digits that read back as the same double are the ones that were written.
std::optional<Number> asWritten(double value)
{
    // Fixed notation keeps exponents out. A value whose digits do not fit gives nothing, and
    // valueOf() then reports a fault at its line.
    char digits[32];
    const auto [end, failure] =
        std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed);
    return failure == std::errc() ? Number::parse({digits, end}) : std::nullopt;
}

Value valueOf(const toml::node& node)
{
    if (const auto* text = node.as_string())
        return text->get();
    if (const auto* whole = node.as_integer())
        return whole->get();
    if (const auto* flag = node.as_boolean())
        return flag->get();
    if (const auto* date = node.as_date())
        return Date(date->get().year, date->get().month, date->get().day);
    if (const auto number =
            node.is_floating_point() ? asWritten(node.as_floating_point()->get()) : std::nullopt)
        return *number;
    // Times and dates with a time also end here, since only plain dates are accepted.
    throw TomlFault(lineOf(node), "expected a text, a number, a date, true or false");
}

void collect(const toml::table& table, const std::string& name, std::vector<TomlSection>& sections);

void collectNode(const toml::node& node, std::string_view key, TomlSection& parent,
                 std::vector<TomlSection>& sections)
{
    if (const auto* table = node.as_table())
        collect(*table, parent.name.empty() ? std::string(key) : cat(parent.name, ".", key), sections);
    else if (const auto* array = node.as_array())
        for (const toml::node& element : *array)
            collectNode(element, key, parent, sections);
    else
        parent.entries.push_back({std::string(key), valueOf(node), lineOf(node)});
}

void collect(const toml::table& table, const std::string& name, std::vector<TomlSection>& sections)
{
    TomlSection section{name, lineOf(table)};
    const std::size_t before = sections.size();
    for (const auto& [key, node] : table)
        collectNode(node, key.str(), section, sections);
    // The sort must be stable, so that array elements written on one line keep their order.
    std::ranges::stable_sort(section.entries, {}, &TomlEntry::line);
    // With only [a.b] in the text, "a" gets no section of its own. A table with neither entries
    // nor inner sections is kept, so an empty text still gives one unnamed section.
    const bool onlyHoldsOthers = section.entries.empty() && sections.size() > before;
    if (!onlyHoldsOthers)
        sections.push_back(std::move(section));
}

} // namespace

const TomlEntry* TomlSection::find(std::string_view key) const
{
    const auto found = std::ranges::find(entries, key, &TomlEntry::key);
    // With a repeated key, as from an array, this is the first entry. The pointer holds only while
    // the entries are left unchanged.
    return found == entries.end() ? nullptr : &*found;
}

std::vector<TomlSection> parseToml(std::string_view text)
{
    std::vector<TomlSection> sections;
    try {
        collect(toml::parse(text), {}, sections);
    } catch (const toml::parse_error& failure) {
        throw TomlFault(static_cast<int>(failure.source().begin.line), std::string(failure.description()));
    }
    // A table is added after the tables inside it, so this sort also brings parents back before
    // their children.
    std::ranges::stable_sort(sections, {}, &TomlSection::line);
    return sections;
}

} // namespace brv
