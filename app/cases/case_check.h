#pragma once

#include "app/cases/case_file.h"
#include "platform/database/database.h"

namespace brv {

/// Nothing when some row of the table has all the expected values; else one line for each value in
/// which the nearest row differs.
std::vector<std::string> differences(const Reader& db, const CaseRow& expected);

} // namespace brv
