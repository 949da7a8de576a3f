#pragma once

#include "platform/database/database.h"

namespace brv {

/// Builds every index of the table anew from its rows.
void rebuildIndexes(Transaction& tx, const Table& table);

} // namespace brv
