#pragma once

#include "platform/database/table.h"

// The names of the tax office's D112 schemas, all versions together.
namespace brv {

#define D112T_FIELDS(X)           \
    X(Int, cod, 2, 0, "Sectiune") \
    X(Text, nume, 20, 0, "Element")

/// The element of a section.
struct D112t {
    BRV_ROW(D112T_FIELDS)
};

#define D112S_FIELDS(X)                                  \
    X(Int, tabela, 2, 0, "Sectiune")                     \
    X(Text, camp, 24, 0, "Atribut")                      \
    /* The field of the section's table that it shows */ \
    X(Text, sursa, 24, 0, "Camp")                        \
    /* "C" text, "D" date, "N" number */                 \
    X(Text, tip, 1, 0, "Tip")                            \
    X(Int, zecimale, 1, 0, "Zecimale")                   \
    /* Written even when it is 0 or blank */             \
    X(Flag, oblig, 1, 0, "Obligatoriu")                  \
    X(Int, lunamin, 4, 0, "Prima luna")                  \
    X(Int, lunamax, 4, 0, "Ultima luna")

/// An attribute and the months (as `ln`) that know it: any other month is refused with it, even at
/// 0. A renamed attribute has a row for each of its names.
struct D112s {
    BRV_ROW(D112S_FIELDS)
};

#define D112R_FIELDS(X)      \
    X(Int, cod, 2, 0, "Cod") \
    X(Text, nume, 80, 0, "Subventie")

/// The name of a kind of subsidy in section C5.
struct D112r {
    BRV_ROW(D112R_FIELDS)
};

} // namespace brv
