#pragma once

#include "platform/database/connection.h"

namespace brv {

/// Gives the file ("main" or "company") the table, or the columns and indexes of it that it lacks.
/// True when the table is new. Nothing is ever dropped.
bool ensureTable(Connection& connection, const std::string& file, const Table& table);

} // namespace brv
