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

/// What the unemployment budget repays for the idle days of the month before; nothing without any.
std::optional<Number> lastMonthsTechnicalUnemployment(const Reader& db, int coda, Month working);

} // namespace brv
