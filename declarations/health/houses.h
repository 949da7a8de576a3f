#pragma once

#include "frame/office.h"
#include "tables/nomenclatures.h"

#include <map>

namespace brv::health_house {

/// The counties by their code. Looking up a code that is none gives a blank one.
using Counties = std::map<int, Judete>;

Counties countiesOf(const Reader& db);

/// The current company's rows of a month in `declsan`, in the order of the houses' codes.
Query declaredIn(const Office& office, Month month);

} // namespace brv::health_house
