#pragma once

#include "written_xml.h"

namespace brv::test {

/// The tax office's rules for the files from 2018 on, and the like sums of the earlier ones, read
/// from the file alone. Each broken one gives a line with its figures: "IONESCU: B4_7 = its parts: 4000,
/// 3900".
std::vector<std::string> brokenCrossChecks(const Element& declaration, int workingDays);

} // namespace brv::test
