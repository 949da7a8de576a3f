#pragma once

#include "platform/database/table.h"

namespace brv {

#define CONTPERS_FIELDS(X)            \
    X(Int, coda, 9, 0, "Cod angajat") \
    X(Text, cont, 34, 0, "Cont")

/// The bank account into which a contract is paid.
struct Contpers {
    BRV_ROW(CONTPERS_FIELDS)
};

} // namespace brv
