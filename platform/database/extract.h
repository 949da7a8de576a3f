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

/// False when the table is missing or its pages are damaged. It reads the whole table.
bool isSound(const Database& database, const Table& table);

/// Replaces the table, be it missing or damaged, by its rows in an extract, and leaves the other
/// tables alone. Not to be called inside a transaction.
void restoreFromExtract(Database& database, const Path& file, const Table& table);

} // namespace brv
