#include "platform/database/indexes.h"

#include "platform/database/connection.h"

namespace brv {

void rebuildIndexes(Transaction& tx, const Table& table)
{
    translated([&] { tx.connection().exec("REINDEX " + sqlName(table.name)); });
}

} // namespace brv
