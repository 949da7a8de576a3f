#pragma once

#include "platform/database/table.h"

namespace brv {

#define COEFIC_FIELDS(X)                                                  \
    /* Year times 12 plus month */                                        \
    X(Int, luna, 6, 0, "Luna")                                            \
    /* Whether `cod` is a workplace's `locm`; otherwise it is a `coda` */ \
    X(Flag, tip, 1, 0, "Loc de munca")                                    \
    X(Int, cod, 9, 0, "Cod")                                              \
    X(Num, coef, 7, 4, "Coeficient")

/// The achievement coefficient of a workplace or of an employee in one month.
struct Coefic {
    BRV_ROW(COEFIC_FIELDS)
};

} // namespace brv
