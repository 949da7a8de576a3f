#pragma once

#include "platform/database/table.h"

namespace brv {

#define LOCM_FIELDS(X)                       \
    X(Int, locm, 3, 0, "Loc de munca")       \
    X(Text, denloc, 50, 0, "Denumire")       \
    X(Num, zile, 2, 0, "Zile lucratoare")    \
    X(Num, pn, 6, 2, "Program normal")       \
    X(Num, ore, 2, 0, "Ore pe zi")           \
    /* "CM", "PS" or "CF" */                 \
    X(Text, tip, 2, 0, "Tip")                \
    /* "T" office staff, "M" workers */      \
    X(Text, fel_loc, 1, 0, "Fel")            \
    /* "D" gross to net, "I" net to gross */ \
    X(Text, fel_calc, 1, 0, "Metoda")        \
    X(Flag, deleted, 1, 0, "Sters")

/// A workplace. The code of a removed one is not offered again, since old months still name it.
struct Locm {
    BRV_ROW(LOCM_FIELDS)
};

} // namespace brv
