#include "platform/report/report.h"

#include <unordered_map>

namespace brv {
namespace {

// A pay sheet asks for thirty of three hundred fields in every row.
const Field* quickFind(const Table& table, std::string_view name)
{
    static std::unordered_map<const Table*, std::unordered_map<std::string_view, const Field*>> indexes;
    auto& index = indexes[&table];
    if (index.empty())
        for (const Field& field : table.fields)
            index[field.name] = &field;
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

} // namespace

Figures& Figures::set(std::string name, Value value)
{
    values.insert_or_assign(std::move(name), std::move(value));
    return *this;
}

Figures& Figures::list(std::string name, std::vector<Figures> rows)
{
    lists.emplace_back(std::move(name), std::move(rows));
    return *this;
}

std::optional<Value> Figures::find(std::string_view name) const
{
    if (const auto found = values.find(name); found != values.end())
        return found->second;
    const auto dot = name.find('.');
    const std::string_view prefix = dot == std::string_view::npos ? "" : name.substr(0, dot);
    for (const Source& source : records)
        if (source.prefix == prefix)
            if (const Field* field = quickFind(*source.table, name.substr(dot + 1)))
                return field->get(source.row.get());
    return std::nullopt;
}

const std::vector<Figures>* Figures::findList(std::string_view name) const
{
    for (const auto& [key, rows] : lists)
        if (key == name)
            return &rows;
    return nullptr;
}

std::string printed(const Value& value, char dateSeparator)
{
    if (value.kind() == Kind::Date)
        return value.date().text(dateSeparator);
    std::string text = value.text();
    if (value.kind() != Kind::Num)
        return text;

    int at = static_cast<int>(std::min(text.find('.'), text.size()));
    if (at < std::ssize(text))
        text[at] = ',';
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    while ((at -= 3) > firstDigit)
        text.insert(at, ".");
    return text;
}

} // namespace brv
