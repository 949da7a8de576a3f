#pragma once

#include "tables/sal.h"

namespace brv {

#define ARHIVA1_OWN_FIELDS(X)                      \
    X(Int, an, 4, 0, "An")                         \
    X(Int, luna, 2, 0, "Luna")                     \
    X(Num, aol, 6, 2, "Ore lucrate")               \
    X(Num, azl, 6, 2, "Zile lucrate")              \
    X(Num, aos, 6, 2, "Ore suspendate")            \
    X(Num, abfg, 12, 0, "Baza fond de garantare")  \
    X(Num, abso, 12, 0, "Baza somaj")              \
    X(Num, absa, 12, 0, "Baza sanatate")           \
    X(Num, abc, 12, 0, "Baza CAS")                 \
    X(Num, avb, 12, 0, "Venit brut impozabil")     \
    X(Num, avn, 12, 0, "Baza impozit")             \
    X(Num, bbc, 12, 0, "Baza CAS fara CM")         \
    X(Num, dsev, 12, 0, "Suma evenimente")         \
    X(Num, dsdon, 12, 0, "Suma donare")            \
    X(Num, dsnox, 12, 0, "Spor noxe")              \
    X(Num, dscg, 12, 0, "Spor cond. grele")        \
    X(Num, dspb, 12, 0, "Prime brute")             \
    X(Num, dsper, 12, 0, "Spor permanent")         \
    X(Num, isddb, 12, 0, "Dif. diurne brut")       \
    X(Num, ksspor1, 12, 0, "Spor 1")               \
    X(Num, ksspor2, 12, 0, "Spor 2")               \
    X(Num, mspssb, 12, 0, "Prime brute pl. 2")     \
    X(Num, espbp, 12, 0, "Prime brute pl.")        \
    X(Num, par_cas, 12, 0, "Diferenta CAS")        \
    X(Num, par_cass, 12, 0, "Diferenta CASS")      \
    X(Num, subv2017, 12, 0, "CASS scutit 2017")    \
    X(Num, somt2020, 12, 0, "Somaj tehnic 2020")   \
    X(Num, scop12, 12, 0, "Suma copil sub 12 ani") \
    X(Num, scop37, 12, 0, "Suma timp redus")       \
    X(Num, scop39, 12, 0, "Suma zile parinti")

#define ARHIVA1_FIELDS(X) SAL_FIELDS(X) ARHIVA1_OWN_FIELDS(X)

/// A contract as it was calculated in one month: the source of every list and declaration. A row
/// marked deleted was hired or left in that month and had nothing to compute.
struct Arhiva1 : Sal {
    ARHIVA1_OWN_FIELDS(BRV_MEMBER)
    static const Table& table();

    Month month() const { return {an, luna}; }
};

#define ARHIVA2_FIELDS(X)                \
    X(Int, an, 4, 0, "An")               \
    X(Int, luna, 2, 0, "Luna")           \
    X(Int, coda, 9, 0, "Cod angajat")    \
    X(Int, codp, 9, 0, "Cod")            \
    X(Int, fel, 1, 0, "Calitate")        \
    X(Int, handicapat, 1, 0, "Handicap") \
    X(Flag, asig, 1, 0, "Asigurat")

/// A dependant as he stood in a calculated month.
struct Arhiva2 {
    BRV_ROW(ARHIVA2_FIELDS)
};

#define VALID_FIELDS(X)          \
    X(Int, firma, 5, 0, "Firma") \
    X(Int, ln, 4, 0, "Luna")

/// A closed month of a company.
struct Valid {
    BRV_ROW(VALID_FIELDS)
};

} // namespace brv
