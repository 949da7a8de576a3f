#pragma once

#include "payroll/calculation/run.h"

namespace brv {

/// What the calculation is handed of the rooms above it.
DeclarationStep declarationStep();

/// The calculation of the working month as the button "Calculeaza" runs it, D112 tables included,
/// without the backup before it and the question about the dependants after it.
bool calculateMonth(const Office& office, Dialogue& user, Selection selection = {});

} // namespace brv
