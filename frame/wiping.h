#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "tables/init_fis.h"

namespace brv {

/// Takes the current company's rows out of each table for good, one table after the other. At the
/// first that it cannot have it stops with a `Refusal`; those before it stay wiped.
void wipe(const Office& office, Dialogue& user, const std::vector<InitFis>& chosen);

/// Nine capitals and digits, new each time, for the user to copy. None is a zero, which he would
/// take for the letter O.
std::string confirmationCode();

} // namespace brv
