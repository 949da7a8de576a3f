#pragma once

#include "platform/database/database.h"
#include "tables/sal.h"

// The month's inputs of a contract that are worked out from other inputs.
namespace brv {

/// The meal tickets at that value each, and the other tickets.
Number ticketsTotal(const Sal& contract, const Number& ticketValue);
Number penaltyAmount(const Sal& contract);

// The three sums of the income breakdown that enter the pay.
Number taxableBreakdown(const Sal& contract);
Number ticketsBreakdown(const Sal& contract);
Number nonTaxableBreakdown(const Sal& contract);

/// Throws `MonthClosed` when the month is closed and storing `edited` over `stored` would change one
/// of its inputs. The person's own data and the contract's terms may still be corrected.
void expectInputsKept(const Reader& db, int company, Month month, const Sal& stored, const Sal& edited);

/// What the unemployment budget repays for the idle days of the month before; nothing without any.
std::optional<Number> lastMonthsTechnicalUnemployment(const Reader& db, int coda, Month working);

} // namespace brv
