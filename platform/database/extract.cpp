#include "platform/database/extract.h"

#include "platform/database/schema.h"

namespace brv {
namespace {

class Attachment {
public:
    Attachment(Connection& connection, const Path& file) : connection(connection)
    {
        SQLite::Statement statement(connection, "ATTACH ? AS extract");
        statement.bind(1, file.string());
        statement.exec();
    }
    ~Attachment()
    {
        connection.tryExec("ROLLBACK");
        connection.tryExec("DETACH extract");
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

private:
    Connection& connection;
};

void copyRows(Connection& connection, const TableRows& part)
{
    const std::string name = sqlName(part.table.name);
    SQLite::Statement statement(connection, "CREATE TABLE extract." + name + " AS SELECT * FROM " + name +
                                                whereClause(part.table, part.rows));
    bindQuery(statement, 1, part.table, part.rows);
    statement.exec();
}

const std::string& fileOf(const Connection& connection, const Table& table)
{
    return table.traits.home == Home::Shared ? connection.files.front() : connection.files.back();
}

// Dropping a table follows its pages, and a damaged one may point into those of other tables. It is
// struck from the schema instead, and its pages lie unused until the file is compacted.
void forget(Connection& connection, const std::string& file, const Table& table)
{
    const int version = connection.execAndGet("PRAGMA " + file + ".schema_version").getInt();
    connection.exec("PRAGMA writable_schema = ON");
    SQLite::Statement statement(connection, "DELETE FROM " + file + ".sqlite_master WHERE tbl_name = ?");
    statement.bind(1, std::string(table.name));
    statement.exec();
    connection.exec(cat("PRAGMA ", file, ".schema_version = ", version + 1));
    connection.exec("PRAGMA writable_schema = RESET");
}

} // namespace

void writeExtract(Database& database, const Path& file, const std::vector<TableRows>& parts)
{
    PendingFile pending(file);
    writeFile(pending.path(), "");
    translated([&] {
        Connection& connection = database.connection();
        const int version =
            connection.execAndGet("PRAGMA " + connection.files.back() + ".user_version").getInt();
        const Attachment attached(connection, pending.path());
        // A draft that fails is thrown away, so it needs no journal.
        connection.exec("PRAGMA extract.journal_mode = OFF");
        connection.exec("BEGIN");
        for (const TableRows& part : parts)
            copyRows(connection, part);
        connection.exec(cat("PRAGMA extract.user_version = ", version));
        connection.exec("COMMIT");
    });
    pending.commit();
}

bool isSound(const Database& database, const Table& table)
{
    try {
        return translated([&] {
            Connection& connection = database.connection();
            const std::string check = fileOf(connection, table) + ".quick_check(" + sqlName(table.name) + ")";
            return connection.execAndGet("PRAGMA " + check).getString() == "ok";
        });
    } catch (const StorageFailure&) {
        return false;
    }
}

void restoreFromExtract(Database& database, const Path& file, const Table& table)
{
    translated([&] {
        Connection& connection = database.connection();
        const std::string home = fileOf(connection, table);
        {
            const Attachment attached(connection, file);
            // An extract of an older version lacks the newer fields, which then start blank.
            SQLite::Statement saved(connection, "SELECT * FROM extract." + sqlName(table.name));
            Fields fields;
            for (int column = 0; column < saved.getColumnCount(); ++column)
                if (const Field* field = table.find(saved.getColumnName(column)))
                    fields.push_back(field);

            Transaction tx(database);
            forget(connection, home, table);
            ensureTable(connection, home, table);
            const std::string name = sqlName(table.name), columns = "rowid, " + nameList(fields);
            connection.exec(cat("INSERT INTO ", home, ".", name, " (", columns, ") SELECT ", columns,
                                " FROM extract.", name));
            tx.commit();
        }
        connection.tryExec("VACUUM " + home);
    });
}

} // namespace brv
