#pragma once

#include "d112/declaration.h"
#include "d112/filing/schema.h"

namespace brv::d112 {

/// One line for each value that the month's schema requires and the declaration leaves empty: whose
/// it is, and which field of the company, the person or the certificate to fill. None when the file
/// can be written.
std::vector<std::string> missingValues(const Declaration& declaration, const MonthSchema& schema);

} // namespace brv::d112
