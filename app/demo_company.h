#pragma once

#include "frame/office.h"

namespace brv {

/// Adds a joinery of twelve invented people, with half a year calculated and closed, and the given
/// month entered and ready to calculate.
void openDemoCompany(Office& office, Month month);

} // namespace brv
