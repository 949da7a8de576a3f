#include "platform/database/table.h"

#include "platform/database/cell.h"
#include "platform/error.h"

#include <algorithm>

namespace brv {

Value Field::get(const void* row) const
{
    switch (kind) {
    case Kind::Text: return cell<std::string>(*this, row);
    case Kind::Int: return cell<int>(*this, row);
    case Kind::Num: return {Number::decimal(cell<std::int64_t>(*this, row), decimals), shownDecimals};
    case Kind::Date: return cell<Date>(*this, row);
    case Kind::Flag: break;
    }
    return cell<bool>(*this, row);
}

void Field::set(void* row, const Value& value) const
{
    switch (kind) {
    case Kind::Text: cell<std::string>(*this, row) = value.text(); break;
    case Kind::Int: cell<int>(*this, row) = value.toInt(); break;
    case Kind::Num: cell<std::int64_t>(*this, row) = value.number().units(decimals); break;
    case Kind::Date: cell<Date>(*this, row) = value.date(); break;
    case Kind::Flag: cell<bool>(*this, row) = value.flag(); break;
    }
}

const Field* Table::find(std::string_view field) const
{
    const auto found = std::ranges::find(fields, field, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const Field& Table::field(std::string_view field) const
{
    if (const Field* found = find(field))
        return *found;
    throw Error(cat("Tabela ", name, " nu are campul ", field, "."));
}

bool Table::sameValues(const void* a, const void* b) const
{
    return std::ranges::all_of(fields, [&](const Field& field) { return field.get(a) == field.get(b); });
}

Record& Record::operator=(const Record& other)
{
    expect(*other.of);
    if (this == &other)
        return *this;
    if (!row)
        row = of->create();
    of->assign(row, other.row);
    return *this;
}

void Record::expect(const Table& table) const
{
    if (of != &table)
        throw Error(cat("Inregistrarea este din tabela ", of->name, ", nu din ", table.name, "."));
}

} // namespace brv
