#pragma once

#include "frame/dialogue.h"
#include "payroll/calculation/month_inputs.h"
#include "payroll/calculation/solvers.h"
#include "payroll/calculation/warnings.h"

namespace brv::calculation {

/// One pass over the contracts: computes each, stores its results and appends its archive row. The
/// caller has removed their earlier archive rows of the month.
Warnings calc_d(Transaction& tx, Dialogue& user, const MonthInputs& inputs, const std::vector<Sal>& contracts,
                Pass pass);

/// The note about an inverse calculation that did not reach its net.
std::string blockedNote(const Sal& row, const Solution& solution);

} // namespace brv::calculation
