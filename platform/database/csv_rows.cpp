#include "platform/database/csv_rows.h"

#include "platform/csv.h"
#include "platform/text.h"

namespace brv {
namespace {

/// The stored rows that agree with this one in the table's unique key.
Query sameKey(const Table& table, const Record& row)
{
    Query query;
    for (const std::string& name : split(std::string(table.traits.unique), ','))
        query = query.is(trim(name), table.field(trim(name)).get(row.data()));
    return query;
}

} // namespace

void insertCsv(Transaction& tx, const Table& table, std::string_view csv)
{
    const auto lines = parseCsv(csv);
    for (std::size_t line = 1; line < lines.size(); ++line) {
        Record row(table);
        for (std::size_t i = 0; i < lines.front().size(); ++i) {
            const Field& field = table.field(lines.front()[i]);
            const auto value =
                i < lines[line].size() ? Value::parse(lines[line][i], field.kind) : std::nullopt;
            if (!value)
                throw Error(cat("Tabela ", table.name, ", linia ", line + 1, ": campul ", field.name,
                                " este gresit."));
            field.set(row.data(), *value);
        }
        if (!table.traits.seeded || !tx.exists(table, sameKey(table, row)))
            tx.insert(table, row.data());
    }
}

} // namespace brv
