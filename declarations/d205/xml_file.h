#pragma once

#include "declarations/d205/records.h"
#include "platform/xml.h"

namespace brv::d205 {

/// In the schema of the declared year.
void writeDeclaration(XmlWriter& xml, const Declaration& declaration);

} // namespace brv::d205
