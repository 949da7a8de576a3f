#pragma once

#include "declarations/d205/records.h"
#include "platform/html.h"

namespace brv::d205 {

/// The records for a person to read, cut into A4 pages.
html::Page listingOf(const Declaration& declaration, const std::vector<Tipaven>& types);

} // namespace brv::d205
