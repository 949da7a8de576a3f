#pragma once

#include "frame/office.h"
#include "tables/months.h"

namespace brv {

/// A closed month is not calculated again, and its archive rows are neither moved nor deleted.
void closeMonth(const Office& office, Month month);
void reopenMonth(const Office& office, Month month);

} // namespace brv
