#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

namespace brv {

/// Gives every contract that is not employment its pay as pension base and as health base.
void egalizare(const Office& office, Dialogue& user);

/// Makes the archived contributions of a person with several contracts in the working month add up
/// to what is due on the sum of their bases, and recomputes the tax of the rows that change.
void regleazaCAS(Transaction& tx, const Office& office);

} // namespace brv
