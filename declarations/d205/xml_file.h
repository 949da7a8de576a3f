#pragma once

#include "declarations/d205/records.h"
#include "platform/xml.h"

namespace brv::d205 {

/// In the schema of the declared year.
void writeDeclaration(XmlWriter& xml, const Declaration& declaration);

/// One line for each value that the year's schema requires and the declaration leaves empty, naming
/// the field to fill; none when the file can be written.
std::vector<std::string> missingValues(const Declaration& declaration);

} // namespace brv::d205
