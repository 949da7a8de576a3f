#pragma once

#include "platform/database/database.h"

// Districts and roles. A new code is asked for inside the transaction that stores it.
namespace brv {

int nextDistrictCode(const Reader& db);
int nextRoleCode(const Reader& db);

} // namespace brv
