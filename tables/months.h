#pragma once

#include "platform/database/database.h"

namespace brv {

/// The rows of a month, in a table that has `an` and `luna`.
Query inMonth(Month month);
/// The same for a stretch of months, both ends included.
Query inMonths(Month first, Month last);

/// The months that have such archive rows, oldest first.
std::vector<Month> archivedMonths(const Reader& db, const Query& rows = {});

bool isClosed(const Reader& db, int company, Month month);

} // namespace brv
