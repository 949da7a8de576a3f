#pragma once

#include "d112/declaration.h"

namespace brv::test {

/// One insured person, every section that there is, and in each field a value of its own: the
/// numbers from 1001 up, as texts and amounts alike.
d112::Declaration fullDeclaration(Month month);

} // namespace brv::test
