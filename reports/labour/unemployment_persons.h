#pragma once

#include "declarations/labour/archived_month.h"
#include "frame/dialogue.h"
#include "tables/unemployment_declaration.h"

namespace brv::labour {

/// From 2007: it contributed, or was suspended for some days.
bool isListedForUnemployment(const Arhiva1& row);

/// The month's insured contracts, as the form of its time counts them.
std::vector<Cap1> unemploymentPersons(const ArchivedMonth& archive);

/// Lets the user correct the time worked or, before 2004, what was paid.
void reviewPersons(Dialogue& user, Month month, std::vector<Cap1>& persons);

/// Lets the user rewrite the declared persons, and keeps those that he has marked as rectified.
void rectifyPersons(Dialogue& user, const ArchivedMonth& archive, std::vector<Cap1>& persons);

} // namespace brv::labour
