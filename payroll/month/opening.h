#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

namespace brv {

/// Opens the settlement month: asks, and clears last month's hours, days, amounts and deductions
/// from the present contracts. The advances stay, since they were paid earlier in the month.
void descl(const Office& office, Dialogue& user);

/// Opens the advance month: asks, and clears the advances.
void desca(const Office& office, Dialogue& user);

} // namespace brv
