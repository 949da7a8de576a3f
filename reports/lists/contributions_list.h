#pragma once

#include "frame/printing.h"
#include "reports/lists/list_request.h"

namespace brv {

/// The page that follows a pay sheet: what is withheld for the state and what the employer adds,
/// and with "Costuri estimative" the whole cost of the month.
Report contributionsList(const Office& office, const ListRequest& request);

} // namespace brv
