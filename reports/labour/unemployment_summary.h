#pragma once

#include "declarations/labour/archived_month.h"
#include "frame/dialogue.h"
#include "tables/labour_history.h"
#include "tables/unemployment_declaration.h"

namespace brv::labour {

/// The summary with the employer's identity and the contribution that he declared.
Cap2 unemploymentSummary(const ArchivedMonth& archive, const Decldmt& declared);

/// Before 2004 the declaration also told what had been paid; the user says so.
void askPayments(Dialogue& user, std::vector<Cap1>& persons, Cap2& summary);

/// Lets the user type the deductions or subsidies, until they are sound.
void askReliefs(Dialogue& user, Cap2& summary);

/// The pairs of the schemes that the month knows.
void copySubsidies(const Sumesom& from, Sumesom& to);

/// From 2006: how many are insured, what they owe, and what is left for the employer to pay.
void totalUp(const ArchivedMonth& archive, Cap2& summary);

} // namespace brv::labour
