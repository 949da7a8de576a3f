#include "platform/database/extract.h"

#include "platform/database/connection.h"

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

} // namespace brv
