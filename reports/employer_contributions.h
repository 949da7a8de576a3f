#pragma once

#include "payroll/month_rates.h"
#include "platform/database/database.h"
#include "tables/arhiva.h"

#include <span>

namespace brv {

/// What the employer owes on top of the pay of some archive rows of one month. It is taken on their
/// summed bases at the month's ordinary rates, so it knows nothing of a sector's exemptions; where the
/// D112 raises the employer's own bases to the minimum wage, they are raised as it raises them.
struct EmployerContributions {
    struct Share {
        Number base, amount;
    };

    Share pension, pensionOnSickPay, accidents, unemployment, health, sickLeaveFund, guaranteeFund, workBooks;
    /// CAM, which from 2018 replaces nearly all of the others.
    Share workInsurance;
};

/// Throws `NoLegalParameters`.
EmployerContributions employerContributions(const Reader& db, Month month, std::span<const Arhiva1> rows);

} // namespace brv
