#pragma once

#include "platform/database/database.h"

namespace brv {

/// Appends the rows of CSV text whose first line names fields of the table; to a seeded table only
/// those whose key it lacks. Throws `Error`, with
/// the line, for a value that is not of its field's kind.
void insertCsv(Transaction& tx, const Table& table, std::string_view csv);

} // namespace brv
