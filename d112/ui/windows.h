#pragma once

#include "platform/date.h"

namespace brv {

void decl112();
/// Known to the menus as "vector".
void editFiscalVector();
/// Storing the amounts computes the month's declaration again.
void impsuplim(Month month);
/// True when the amounts were stored.
bool scutsomaj(Month month);

} // namespace brv
