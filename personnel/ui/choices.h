#pragma once

#include "frame/ui/controls.h"

// The company's own lists, by name and under their codes. Each call reads the database.
namespace brv {

Choices workplaceChoices();
/// The present contracts: name and first name.
Choices employeeChoices();
/// The first entry of each is none at all: a contract may belong to no district and have no role.
Choices districtChoices();
Choices roleChoices();

/// 0 for an empty list.
int firstCode(const Choices& choices);

} // namespace brv
