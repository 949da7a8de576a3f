#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

namespace brv {

/// Lists the employees and dependants whose personal code is wrong in `cnperror.txt`, and opens it.
void verCNP(const Office& office, Dialogue& user);

} // namespace brv
