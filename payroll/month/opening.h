#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "personnel/upward_calls.h"
#include "tables/medical.h"

#include <functional>

namespace brv {

/// One contract's certificates of a month summed into the fields of `sal` that bear their names.
using CertificateSum = std::function<CertificateTotals(const std::vector<Concmed>&, Month)>;

/// Opens the settlement month: asks, and clears last month's hours, days, amounts and deductions
/// from the present contracts. The advances stay, since they were paid earlier in the month, and so
/// do the certificates already entered for the working month: their days and indemnities are summed
/// into the contracts again. A closed month is refused before anything is asked.
void descl(const Office& office, Dialogue& user, const CertificateSum& sum);

/// Opens the advance month: asks, and clears the advances.
void desca(const Office& office, Dialogue& user);

} // namespace brv
