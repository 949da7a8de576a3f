#pragma once

#include "platform/database/database.h"
#include "tables/sal.h"

#include <map>

namespace brv::health_house {

/// By contract, the dependants who were insured through it in that month, former ones too. Children
/// are insured in their own right and never listed.
std::map<int, std::vector<Sal2>> coInsuredIn(const Reader& db, Month month);

} // namespace brv::health_house
