#pragma once

#include "frame/office.h"
#include "tables/sal.h"

// What case files, benchmarks and tests leave unsaid: valid and ordinary.
namespace brv {

/// Adds a company with a complete identity, the full fiscal vector and every switch off, and makes it
/// current.
void openOrdinaryCompany(Office& office, Month month);

/// Stores the working month and gives the workplaces its working days, asking nothing.
void moveTo(Office& office, Month month);

/// A full-time contract on workplace 1, without wage or hours, with a personal code of its own.
Sal ordinaryContract(int coda);

/// A valid personal code, another for each number.
std::string ordinaryCnp(int number);

} // namespace brv
