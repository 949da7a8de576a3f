#pragma once

#include "frame/office.h"
#include "personnel/employee/dependants.h"

// The life of a contract: stored, left, taken back, removed.
namespace brv {

/// The first code that no table holds for this company. A removed contract leaves certificates,
/// timesheets and a bank account behind, and a newcomer must not inherit them.
int freeContractCode(const Reader& db, int company);

/// Stores the contract, which was `read` before the user changed it, together with the pending
/// dependants, and answers it as stored. When it throws, nothing is stored and all stays pending.
Sal saveEmployee(const Office& office, const Sal& read, Sal edited, PendingDependants& dependants);

void rehire(Database& db, int coda);

/// Erases somebody who has left, with his archived months. His dependants become former ones.
void removeForGood(Database& db, int coda);

} // namespace brv
