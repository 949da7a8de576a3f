#pragma once

#include "inputs/production/catalogue.h"

// What the production windows check and compute.
namespace brv::production {

/// Throws a `Refusal` when another phase of the product has that number.
void expectSinglePhase(const Reader& db, const Faze& phase);

/// Throws a `Refusal`, which says why, when the month's production names the product and no other
/// product of the same code would still give it a name on the lists.
void expectProductUnused(const Reader& db, const Produse& product, Month month);

/// The first code above those of the orders that no production row still names.
std::string nextOrderCode(const Reader& db);

/// What the day's production of a product leaves for one row of one of its phases.
struct DailyCeiling {
    /// The other stored rows of that product, phase and day.
    std::vector<Pontaje> others;
    /// Negative when they alone exceed the day's production.
    Number left;
};

DailyCeiling dailyCeiling(const Reader& db, const Catalogue& catalogue, const Pontaje& row);

/// The quantities of the first two phases, and the hours, as the "Total" buttons show them.
std::string teamProductionTotals(const Reader& db, const Query& rows);
std::string teamHoursTotals(const Reader& db, const Query& rows);

} // namespace brv::production
