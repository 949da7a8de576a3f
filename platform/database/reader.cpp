#include "platform/database/cell.h"
#include "platform/database/connection.h"
#include "platform/text.h"

#include <sqlite3.h>

namespace brv {
namespace {

std::vector<std::string> orderTerms(const Table& table, const Query& query)
{
    std::vector<std::string> terms;
    if (query.order.empty())
        return terms;
    for (const std::string& item : split(query.order, ',')) {
        const std::vector<std::string> words = split(trim(item), ' ');
        const Field* field = words.front() == "rowid" ? nullptr : &table.field(words.front());
        terms.push_back(sqlName(words.front()) +
                        (field && field->kind == Kind::Text ? " COLLATE romanian" : "") +
                        (words.back() == "desc" ? " DESC" : ""));
    }
    return terms;
}

void readCell(const SQLite::Column& column, const Field& field, void* row)
{
    switch (field.kind) {
    case Kind::Text: cell<std::string>(field, row) = column.getText(); break;
    case Kind::Int: cell<int>(field, row) = column.getInt(); break;
    case Kind::Num: cell<std::int64_t>(field, row) = column.getInt64(); break;
    case Kind::Date: cell<Date>(field, row) = Date::fromIso(column.getText()); break;
    case Kind::Flag: cell<bool>(field, row) = column.getInt() != 0; break;
    }
}

template <typename Visit>
void run(Connection& connection, const std::string& what, const Table& table, const Query& query,
         const std::string& tail, Visit visit)
{
    translated([&] {
        SQLite::Statement statement(connection, "SELECT " + what + " FROM " + sqlName(table.name) +
                                                    whereClause(table, query) + tail);
        bindQuery(statement, 1, table, query);
        while (statement.executeStep())
            visit(statement);
    });
}

std::int64_t scalar(Connection& connection, const std::string& what, const Table& table, const Query& query)
{
    std::int64_t result = 0;
    run(connection, what, table, query, " LIMIT 1",
        [&](SQLite::Statement& row) { result = row.getColumn(0).getInt64(); });
    return result;
}

} // namespace

void Reader::read(const Table& table, const Query& query, bool onlyFirst,
                  const std::function<void*()>& nextRow, const std::function<void()>& rowRead) const
{
    const Fields fields = fieldsOf(table, query.columns);
    std::vector<std::string> order = orderTerms(table, query);
    order.emplace_back("rowid");
    const std::string tail = " ORDER BY " + join(order, ", ") + (onlyFirst ? " LIMIT 1" : "");

    run(*link, "rowid, " + nameList(fields), table, query, tail, [&](SQLite::Statement& statement) {
        void* row = nextRow();
        int column = 0;
        table.key(row) = statement.getColumn(column++).getInt64();
        for (const Field* field : fields)
            readCell(statement.getColumn(column++), *field, row);
        if (rowRead)
            rowRead();
    });
}

std::vector<Record> Reader::select(const Table& table, const Query& query) const
{
    std::vector<Record> rows;
    read(table, query, false, [&] { return rows.emplace_back(table).data(); });
    return rows;
}

std::optional<Record> Reader::first(const Table& table, const Query& query) const
{
    std::optional<Record> row;
    read(table, query, true, [&] { return row.emplace(table).data(); });
    return row;
}

void Reader::forEach(const Table& table, const Query& query,
                     const std::function<void(const Record&)>& visit) const
{
    Record row(table);
    read(
        table, query, false, [&] { return row.data(); }, [&] { visit(row); });
}

int Reader::count(const Table& table, const Query& query) const
{
    return static_cast<int>(scalar(*link, "COUNT(*)", table, query));
}

bool Reader::exists(const Table& table, const Query& query) const
{
    return scalar(*link, "1", table, query) != 0;
}

Number Reader::largest(const Table& table, std::string_view name, const Query& query) const
{
    const Field& field = table.field(name);
    return Number::decimal(scalar(*link, "MAX(" + sqlName(field.name) + ")", table, query), field.decimals);
}

std::vector<std::vector<Value>> Reader::distinct(const Table& table, std::string_view list,
                                                 const Query& query) const
{
    const Fields fields = fieldsOf(table, list);
    const std::string tail =
        " ORDER BY " + join(orderTerms(table, query.order.empty() ? orderBy(list) : query), ", ");
    std::vector<std::vector<Value>> rows;
    Record buffer(table);
    run(*link, "DISTINCT " + nameList(fields), table, query, tail, [&](SQLite::Statement& statement) {
        std::vector<Value>& values = rows.emplace_back();
        for (const Field* field : fields) {
            readCell(statement.getColumn(static_cast<int>(values.size())), *field, buffer.data());
            values.push_back(field->get(buffer.data()));
        }
    });
    return rows;
}

std::int64_t Reader::revision() const
{
    return translated([&] {
        std::int64_t changes = sqlite3_total_changes64(link->getHandle());
        for (const std::string& file : link->files)
            changes += link->execAndGet("PRAGMA " + file + ".data_version").getInt64();
        return changes;
    });
}

} // namespace brv
