#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

namespace brv {

/// Saves all contracts and dependants, and the working month's archive, as `luna.db` in the folder
/// MMYYYY of the company. A save that fails leaves the earlier one.
void salvLuna(const Office& office, Dialogue& user);

/// Asks, and puts the contracts back as the saved archive of the working month holds them. Whoever
/// was not on the staff at the time of the save counts as having left.
void rec_date(const Office& office, Dialogue& user);

} // namespace brv
