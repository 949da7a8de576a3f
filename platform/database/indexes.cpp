#include "platform/database/indexes.h"

#include "platform/database/connection.h"

namespace brv {

void rebuildIndexes(Transaction& tx, const Table& table)
{
    // Unlike other statements, this one does not look for the table in an attached file.
    const auto& files = tx.connection().files;
    const std::string& file = table.traits.home == Home::Shared ? files.front() : files.back();
    translated([&] { tx.connection().exec("REINDEX " + file + "." + sqlName(table.name)); });
}

} // namespace brv
