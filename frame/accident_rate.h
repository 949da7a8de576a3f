#pragma once

#include "platform/database/database.h"

namespace brv {

/// The work-accident insurance rate, in percent, of a company's activity: `firma.caen` counts
/// before 2008 and `firma.caennou` from then on. 0 for an unknown code. Without a month, the rate
/// is the one with which the year began.
Number procCaen(const Reader& db, int year, std::string_view oldCode, std::string_view newCode,
                int month = 0);

} // namespace brv
