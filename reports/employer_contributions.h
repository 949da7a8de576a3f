#pragma once

#include "platform/database/database.h"
#include "tables/arhiva.h"

#include <span>

namespace brv {

/// What the employer owes on top of the pay of some archive rows of one month. It is taken on their
/// summed bases at the month's ordinary rates, so it knows nothing of a sector's exemptions.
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

/// Legea 200/2006. The share is computed for earlier months too, but nobody owed it then.
constexpr Month guaranteeFundStart = {2007, 1};
/// The month from which the D112 declares everything, and the archive has the contribution bases.
constexpr Month singleDeclarationStart = {2011, 1};
/// OUG 79/2017 moved the contributions from the employer to the employee.
constexpr Month contributionsTransfer = {2018, 1};

} // namespace brv
