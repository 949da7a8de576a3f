#pragma once

#include "reports/lists/list_run.h"

namespace brv {

/// The month's employees, workplace by workplace, in a layout of the pay-sheet family.
Report employeesPaySheet(const Office& office, const ListRequest& request, std::string layout);

void printInversePaySheet(ListRun& run);
void printFullPaySheet(ListRun& run);
void printShortPaySheet(ListRun& run);
void printServicesPaySheet(ListRun& run);
/// Strips to be cut apart, so that nobody signs beside another's pay.
void printSecretPaySheet(ListRun& run);
void printShortSummary(ListRun& run);
void printFullSummary(ListRun& run);

} // namespace brv
