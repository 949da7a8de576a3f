#pragma once

#include "declarations/labour/archived_month.h"
#include "reports/leave_fund/forms.h"

namespace brv::leave_fund {

/// The month's certificates of those who were calculated in it, by name, still without a heading.
std::vector<Cm2> certificatesOf(const Reader& db, const labour::ArchivedMonth& archive);

/// Over all certificates, also in a rectification; without heading and number of pages.
Cm1 summaryOf(const Office& office, const labour::ArchivedMonth& archive,
              const std::vector<Cm2>& certificates);

} // namespace brv::leave_fund
