#pragma once

#include "reports/lists/list_run.h"

// What the county health houses were handed before 2011.
namespace brv::health_house {

bool isBeforeHouses(const ListRequest& request);

/// Up to 2005: the company's insured persons, or those of them who came or left.
void printCompanyList(ListRun& run);

/// The insured persons of one house and their dependants. Records what was paid for them.
void printInsured(ListRun& run);
/// The hires and leavers of one house, for as long as the houses asked for them.
void printMovements(ListRun& run);
/// The employer's own declaration to one house.
void printDeclaration(ListRun& run);
/// The staff by house: that of the month, or that of today.
void printEmployees(ListRun& run);

} // namespace brv::health_house
