#pragma once

#include "platform/database/database.h"
#include "tables/sal.h"

// The life of a contract: stored, left, taken back, removed.
namespace brv {

/// The first code that no table holds for this company. A removed contract leaves certificates,
/// timesheets and a bank account behind, and a newcomer must not inherit them.
int freeContractCode(const Reader& db, int company);

/// Throws a `Refusal` unless the contract's workplace exists.
void expectWorkplace(const Reader& db, const Sal& contract);

void rehire(Database& db, int coda);

/// Erases somebody who has left, with his archived months that are still open; those that the
/// company has closed keep him. His dependants become former ones.
void removeForGood(Database& db, int company, int coda);

} // namespace brv
