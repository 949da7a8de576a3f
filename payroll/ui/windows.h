#pragma once

#include "payroll/calculation/run.h"

namespace brv {

/// `calcSal` and, when it agrees, the dialog "Calcul salarii".
void calcul(const DeclarationStep& calcD112);
void invers();

} // namespace brv
