#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "tables/arhiva.h"
#include "tables/locm.h"

// Mending a calculated month by hand. None of this rebuilds the month's D112.
namespace brv {

/// The workplaces that these archive rows name, removed ones included, by name.
std::vector<Locm> archivedWorkplaces(const Reader& db, const Query& rows);

// These three throw `MonthClosed`.

/// Takes a workplace's month out of the archive for good.
void eraseArchivedMonth(const Office& office, Dialogue& user, Month month, int workplace);
/// Nothing happens when the contract is there already.
void moveArchivedContract(const Office& office, Month month, int coda, int workplace);
/// Asks, and marks the contract's month deleted: it keeps its amounts but leaves every list.
void deleteArchivedContract(const Office& office, Dialogue& user, Month month, int coda);

/// "Loc de baza", "alta functie" or "fara CIM".
std::string contractKindName(const Sal& row);
// These two throw `MonthClosed` too: a closed month's hiring and leaving dates, roles and kinds of
// contract are what its declarations were made from.

/// Stores that field of the archive row as it was typed.
void completeArchivedContract(const Office& office, const Arhiva1& row, const std::string& field);
/// Turns the archive row from "CF" into "CM" or back and returns its new kind. Refuses where the
/// month's amounts would have been different.
std::string switchContractKind(const Office& office, RowId key);

} // namespace brv
