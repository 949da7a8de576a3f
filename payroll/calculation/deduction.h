#pragma once

#include "payroll/calculation/pay_case.h"

namespace brv::calculation {

/// The personal deduction of an employment contract from 2005 on (Codul fiscal art. 77), for its
/// gross income of the month, before it is limited to what there is to deduct from.
Number personalDeduction(const PayCase& c, const Number& income);

} // namespace brv::calculation
