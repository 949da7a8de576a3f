#pragma once

#include "platform/database/database.h"

namespace brv {

/// The table of that name, or null.
const Table* findTable(std::string_view name);

/// The tables of one of the two files. A table's first rows come from `tabele/<name>.csv` beside
/// the program, where there is such a file.
Schema schemaOf(Home home);

} // namespace brv
