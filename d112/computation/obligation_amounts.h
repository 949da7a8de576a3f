#pragma once

#include "d112/computation/employer_sections.h"

namespace brv::d112 {

struct Amounts {
    Number due = 0, deducted = 0, exempt = 0;
};

/// What the employer owes under an obligation code; zeros for a code that the program does not know.
Amounts amountsOf(int code, const Declaration& declaration, const MonthData& data,
                  const Exemptions& exemptions);

} // namespace brv::d112
