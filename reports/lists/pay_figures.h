#pragma once

#include "platform/report/report.h"
#include "reports/pay_statement.h"

namespace brv {

/// Adds to an archive row the sums that pay sheets and slips print and the archive does not hold.
void addPayFigures(Figures& figures, const Arhiva1& row, const PayStatement& pay, const Settings& settings);

} // namespace brv
