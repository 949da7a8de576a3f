#pragma once

#include "platform/database/database.h"

namespace brv {

/// The smallest positive number that is not among those taken.
int firstFree(std::vector<int> taken);

/// The first free code of a field; rows marked deleted keep theirs. A code that is going to be
/// stored is asked for inside the transaction that stores it.
int genCod(const Reader& db, const Table& table, std::string_view field = "cod");

/// The different values of a whole-number field, among the rows of the query.
std::vector<int> codesIn(const Reader& db, const Table& table, std::string_view field, const Query& query);

} // namespace brv
