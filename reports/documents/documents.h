#pragma once

#include "reports/lists/list_run.h"

// The pages about one person over a range of archived months.
namespace brv {

/// The pay history of the chosen contract.
void listFisa(ListRun& run);
/// The income certificate of the chosen personal code, over all of its contracts.
void adeverintaHTML(ListRun& run);
/// The unemployment-insurance history of the chosen contract's person.
void listaSomaj(ListRun& run);

} // namespace brv
