#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "tables/arhiva.h"

namespace brv {

/// The stored contract with every value of its archived month, and on the staff again.
Sal recovered(const Sal& contract, const Arhiva1& archived);

/// Brings one contract back from a month of the archive, closed or not, into the working month,
/// which must be open. Nothing happens for a person who was removed for good.
void recoverContract(const Office& office, Dialogue& user, Month month, int coda);

} // namespace brv
