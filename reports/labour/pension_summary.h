#pragma once

#include "reports/labour/pension_persons.h"

namespace brv::labour {

AnexaTotal pensionSummary(const Office& office, const ArchivedMonth& archive, AnnexKind kind,
                          const std::vector<Anexa>& persons);

/// A summary tells its kind by the first character of the trade-register number.
AnnexKind kindOf(const AnexaTotal& summary);

} // namespace brv::labour
