#pragma once

#include "platform/date.h"

namespace brv {

/// The declaration to the health houses. Given a month, it computes that month at once.
void actdoc(std::optional<Month> month);

} // namespace brv
