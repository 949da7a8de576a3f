#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

namespace brv {

/// Lists the employees and dependants whose personal code is wrong in a text file of the export folder,
/// "cnperror" with the company and the month, and opens it.
void verCNP(const Office& office, Dialogue& user);

} // namespace brv
