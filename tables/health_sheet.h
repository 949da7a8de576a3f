#pragma once

#include "platform/database/table.h"

// What the window of the health-house declaration shows. Each table has one row at most.
namespace brv {

#define AGEDEB_FIELDS(X)                               \
    X(Int, an, 4, 0, "An")                             \
    X(Int, luna, 2, 0, "Luna")                         \
    X(Date, data_salar, 10, 0, "Data")                 \
    X(Num, nr_angajat, 7, 0, "Numar salariati")        \
    X(Num, fond_sanga, 14, 0, "Fond angajator")        \
    X(Num, contr_anga, 14, 0, "Contributie angajator") \
    X(Num, rest_angaj, 14, 0, "CCI")                   \
    X(Num, tot_angaj, 14, 0, "Total angajator")        \
    X(Num, fond_sasig, 14, 0, "Fond asigurati")        \
    X(Num, contr_asig, 14, 0, "Contributie asigurati") \
    X(Num, rest_asig, 14, 0, "Restante")               \
    X(Num, tot_asig, 14, 0, "Total asigurati")

/// The working copy of a month's totals, which are kept in `decldmt`.
struct Agedeb {
    BRV_ROW(AGEDEB_FIELDS)
};

#define VIRAM_FIELDS(X)                                    \
    X(Num, maj_firma, 14, 0, "Maj. intarziere")            \
    X(Num, contr145, 14, 0, "Contributie 145/97")          \
    X(Num, rest145, 14, 0, "Restante 145/97")              \
    X(Num, maj145, 14, 0, "Maj. intarziere 145/97")        \
    X(Num, tot145, 14, 0, "Total 145/97")                  \
    X(Num, antercm, 14, 0, "Suma anterioara de recuperat") \
    X(Num, reccm, 14, 0, "Recuperata")                     \
    /* The only house listed before 2006; 0 is all */      \
    X(Int, codsan, 3, 0, "Casa Sanatate")

/// Surcharges and the contribution for days of leave, as last entered: they belong to no month.
struct Viram {
    BRV_ROW(VIRAM_FIELDS)
};

} // namespace brv
