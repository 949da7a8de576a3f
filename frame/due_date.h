#pragma once

#include "platform/date.h"

namespace brv {

/// When a month's declaration and payments are due: the company's pay day (`firma.ziplata`) of the
/// following month, moved off a weekend without leaving that month.
Date dataDecl(Month month, int payDay);

} // namespace brv
