#pragma once

#include "payroll/calculation/sector_exemption.h"

namespace brv::calculation {

/// From this month union dues lower the taxable income only at the base function.
constexpr Month duesAtBaseFunctionOnly = {2005, 1};

/// Whether the contract's own union dues `dif` come off its net income before the tax. Elsewhere they
/// are only withheld from the rest to pay.
bool duesLowerNetIncome(const PayCase& c);

struct IncomeTax {
    /// The gross income, and the net income before the personal deduction.
    Number avb, tcimp;
    Number deducere;
    /// The taxable base; there is none before 2005.
    Number avn;
    Number impozit;
    /// From 2018 somebody who pays no tax is declared without a taxable base.
    bool declaresBase = true;
};

IncomeTax incomeTax(const PayCase& c, const Trial& trial, const GrossPay& pay, const Contributions& due,
                    const std::optional<Exemption>& exemption);

} // namespace brv::calculation
