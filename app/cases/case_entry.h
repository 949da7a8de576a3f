#pragma once

#include "app/cases/case_file.h"
#include "frame/office.h"

namespace brv {

/// Adds the ordinary company to an installation and enters the case's settings and rows into it.
void enterCase(Office& office, const CaseFile& file);

} // namespace brv
