#include "floor.h"

#include "platform/text.h"
#include "tables/sal.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <unistd.h>

#include <variant>

namespace brv {
namespace {

using Cell = std::variant<std::monostate, std::int64_t, std::string>;
using Row = std::vector<Cell>;

/// The pattern once for every field of a contract, its name in the place of "#".
std::string forEachField(std::string_view pattern)
{
    std::vector<std::string> terms;
    for (const Field& field : Sal::table().fields)
        terms.push_back(replaceAll(pattern, "#", field.name));
    return join(terms, ", ");
}

std::vector<Row> readAll(SQLite::Statement& select)
{
    std::vector<Row> rows;
    while (select.executeStep()) {
        Row& row = rows.emplace_back(select.getColumnCount());
        for (int i = 0; i < std::ssize(row); ++i) {
            const SQLite::Column column = select.getColumn(i);
            if (column.isInteger())
                row[i] = column.getInt64();
            else if (column.isText())
                row[i] = column.getString();
        }
    }
    return rows;
}

void write(SQLite::Statement& statement, const Row& row, int cells)
{
    statement.reset();
    for (int i = 0; i < cells; ++i) {
        if (const auto* number = std::get_if<std::int64_t>(&row[i]))
            statement.bind(i + 1, *number);
        else if (const auto* text = std::get_if<std::string>(&row[i]))
            statement.bindNoCopy(i + 1, *text);
        else
            statement.bind(i + 1);
    }
    statement.exec();
}

} // namespace

void rewriteAndArchive(const Path& database, Month month)
{
    SQLite::Database db(database.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    db.exec("PRAGMA synchronous = FULL; PRAGMA cache_size = -65536; BEGIN IMMEDIATE");
    SQLite::Statement select(db, cat("SELECT ", forEachField("`#`"), ", rowid FROM sal"));
    SQLite::Statement update(db, cat("UPDATE sal SET ", forEachField("`#` = ?"), " WHERE rowid = ?"));
    SQLite::Statement insert(db, cat("INSERT INTO arhiva1 (", forEachField("`#`"), ", an, luna) VALUES (",
                                     forEachField("?"), ", ", month.year, ", ", month.month, ")"));
    const int fields = static_cast<int>(Sal::table().fields.size());
    for (const Row& row : readAll(select)) {
        write(update, row, fields + 1);
        write(insert, row, fields);
    }
    db.exec("COMMIT");
}

void syncToDisk(const Path& file)
{
    const int descriptor = open(file.c_str(), O_RDONLY);
    fsync(descriptor);
    close(descriptor);
}

} // namespace brv
