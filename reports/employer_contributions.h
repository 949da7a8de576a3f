#pragma once

#include "frame/office.h"
#include "payroll/month_rates.h"
#include "platform/database/database.h"
#include "tables/arhiva.h"

#include <span>

namespace brv {

/// What the employer owes on top of the pay of some archive rows of one month. It is taken on their
/// summed bases by the D112's rules: where the D112 raises the employer's own bases to the minimum
/// wage, they are raised as it raises them, and the work insurance of an exempt sector is owed on each
/// side of the exemption at its own rate, as sections C.4 and C.5 owe it.
struct EmployerContributions {
    struct Share {
        Number base, amount;
    };

    Share pension, pensionOnSickPay, accidents, unemployment, health, sickLeaveFund, guaranteeFund, workBooks;
    /// CAM, which from 2018 replaces nearly all of the others: both sides of an exemption together.
    Share workInsurance;
};

/// Owed by the company as the month knew it: its activity, sector and commission rate those of its D112
/// and of the company of the month, not of the company as it is described today. Throws
/// `NoLegalParameters`.
EmployerContributions employerContributions(const Office& office, Month month, std::span<const Arhiva1> rows);

} // namespace brv
