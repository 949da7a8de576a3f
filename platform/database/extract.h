#pragma once

#include "platform/database/database.h"

namespace brv {

/// Some rows of one table.
struct TableRows {
    const Table& table;
    Query rows = Query().withDeleted();
};

/// Copies the rows, with their keys and as they all stand at one moment, into a file of their own.
/// It replaces the file whole or leaves the old one. Not to be called inside a transaction. The
/// file opens as a `Database`, with the version of the schema that it was taken from.
void writeExtract(Database& database, const Path& file, const std::vector<TableRows>& parts);

} // namespace brv
