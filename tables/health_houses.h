#pragma once

#include "platform/database/table.h"

// What the companies declared and paid to the county health houses before 2011.
namespace brv {

#define DECLSAN_FIELDS(X)                                     \
    X(Int, firma, 5, 0, "Firma")                              \
    X(Int, an, 4, 0, "An")                                    \
    X(Int, luna, 2, 0, "Luna")                                \
    X(Int, judet, 3, 0, "Judet")                              \
    X(Date, data, 10, 0, "Data")                              \
    X(Num, fonda, 14, 0, "Fond Firma")                        \
    X(Num, contra, 14, 0, "Contr Firma")                      \
    X(Num, fonds, 14, 0, "Fond Asigurati")                    \
    X(Num, bass, 14, 0, "BASS")                               \
    X(Num, cfonda, 14, 0, "Contr FAAS")                       \
    X(Num, c150, 14, 0, "Contr Concedii Medicale")            \
    /* The employer's; a total includes what stayed unpaid */ \
    X(Num, sdta, 14, 0, "Datorat Total Firma")                \
    X(Num, sdla, 14, 0, "Datorat Luna Firma")                 \
    X(Num, svta, 14, 0, "Virat Total Firma")                  \
    X(Num, svla, 14, 0, "Virat Luna Firma")                   \
    /* The same four for the insured persons */               \
    X(Num, contrs, 14, 0, "Contr Asigurati")                  \
    X(Num, contrs2, 14, 0, "Datorat Luna Asigurati")          \
    X(Num, contrs3, 14, 0, "Virat Total Asigurati")           \
    X(Num, contrs4, 14, 0, "Virat Luna Asigurati")

/// One company's declaration of one month to one house.
struct Declsan {
    BRV_ROW(DECLSAN_FIELDS)
};

#define PLATISAN_FIELDS(X)                     \
    X(Int, firma, 5, 0, "Firma")               \
    /* The month paid in: year * 12 + month */ \
    X(Int, lunan, 5, 0, "Luna platii")         \
    X(Int, coda, 6, 0, "Angajat")              \
    X(Int, jud, 3, 0, "Judet")                 \
    X(Num, suma, 14, 0, "Suma")

/// The health contribution paid for one contract to one house.
struct Platisan {
    BRV_ROW(PLATISAN_FIELDS)
};

} // namespace brv
