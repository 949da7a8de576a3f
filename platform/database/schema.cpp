#include "platform/database/schema.h"

#include "platform/text.h"

#include <set>

namespace brv {
namespace {

std::string columnSql(const Field& field)
{
    switch (field.kind) {
    case Kind::Text: return sqlName(field.name) + " TEXT NOT NULL DEFAULT ''";
    case Kind::Date: return sqlName(field.name) + " TEXT";
    default: return sqlName(field.name) + " INTEGER NOT NULL DEFAULT 0";
    }
}

std::set<std::string, std::less<>> storedColumns(Connection& connection, const std::string& file,
                                                 const Table& table)
{
    SQLite::Statement statement(connection, "SELECT name FROM pragma_table_info(?, ?)");
    statement.bind(1, std::string(table.name));
    statement.bind(2, file);
    std::set<std::string, std::less<>> names;
    while (statement.executeStep())
        names.insert(statement.getColumn(0).getString());
    return names;
}

void ensureIndex(Connection& connection, const std::string& file, const Table& table, std::string_view list,
                 const char* kind, const char* condition = "")
{
    if (list.empty())
        return;
    const std::string name = cat(table.name, ":", replaceAll(list, " ", ""));
    connection.exec(cat("CREATE ", kind, " IF NOT EXISTS ", file, ".", sqlName(name), " ON ",
                        sqlName(table.name), " (", nameList(fieldsOf(table, list)), ")", condition));
}

} // namespace

bool ensureTable(Connection& connection, const std::string& file, const Table& table)
{
    const std::string name = file + "." + sqlName(table.name);
    const auto stored = storedColumns(connection, file, table);

    std::vector<std::string> missing;
    for (const Field& field : table.fields)
        if (!stored.contains(field.name))
            missing.push_back(columnSql(field));
    // A declared key keeps its values when the file is compacted.
    if (stored.empty())
        connection.exec("CREATE TABLE " + name + " (rowid INTEGER PRIMARY KEY, " + join(missing, ", ") + ")");
    else
        for (const std::string& column : missing)
            connection.exec(cat("ALTER TABLE ", name, " ADD COLUMN ", column));

    ensureIndex(connection, file, table, table.traits.unique, "UNIQUE INDEX");
    ensureIndex(connection, file, table, table.traits.uniqueAmongLive, "UNIQUE INDEX", " WHERE deleted = 0");
    for (const std::string_view list : table.traits.indexes)
        ensureIndex(connection, file, table, list, "INDEX");
    return stored.empty();
}

} // namespace brv
