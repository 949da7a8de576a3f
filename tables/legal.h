#pragma once

#include "platform/database/table.h"

namespace brv {

// A row of a period table covers the months from `datamin` up to, but not including, `datamax`; both
// are YYYYMM, and an empty `datamax` leaves the row open. Amounts are in the lei of their time.

#define DIFPROC_FIELDS(X)                                       \
    X(Text, datamin, 6, 0, "De la")                             \
    X(Text, datamax, 6, 0, "Pana la")                           \
    X(Num, salminim, 12, 0, "Salariu minim")                    \
    X(Num, salmediu, 12, 0, "Salariu mediu")                    \
    X(Num, casmax, 5, 2, "Coef. maxim CAS")                     \
    /* By work group, then 1 the employee and 2 the employer */ \
    X(Num, cas11, 6, 2, "CAS special angajat")                  \
    X(Num, cas12, 6, 2, "CAS special firma")                    \
    X(Num, cas21, 6, 2, "CAS deosebit angajat")                 \
    X(Num, cas22, 6, 2, "CAS deosebit firma")                   \
    X(Num, cas31, 6, 2, "CAS normal angajat")                   \
    X(Num, cas32, 6, 2, "CAS normal firma")                     \
    X(Num, sanom, 6, 2, "Sanatate angajat")                     \
    X(Num, sanfirma, 6, 2, "Sanatate firma")                    \
    X(Num, somajom, 6, 2, "Somaj angajat")                      \
    X(Num, somajfirma, 6, 2, "Somaj firma")                     \
    X(Num, prcci, 6, 2, "Conc. si Ind.")                        \
    X(Num, risc, 6, 3, "Risc")                                  \
    X(Num, carti, 6, 2, "Carti munca")                          \
    X(Num, invat, 6, 2, "Invatamant")                           \
    X(Num, chelt, 6, 2, "Cheltuieli profesionale")              \
    X(Num, cotaimp, 6, 2, "Cota redusa")

/// Contribution percents and reference wages.
struct Difproc {
    BRV_ROW(DIFPROC_FIELDS)
};

#define IMPDED_FIELDS(X)              \
    X(Int, cod, 4, 0, "Cod")          \
    X(Text, datamin, 6, 0, "De la")   \
    X(Text, datamax, 6, 0, "Pana la") \
    X(Int, pozitii, 2, 0, "Pozitii")  \
    X(Num, deducere, 12, 0, "Deducere de baza")

/// The personal deduction, and the `cod` of the period's brackets.
struct Impded {
    BRV_ROW(IMPDED_FIELDS)
};

#define IMPDED2_FIELDS(X)              \
    X(Int, cod, 4, 0, "Cod")           \
    X(Flag, anual, 1, 0, "Anual")      \
    X(Int, poz, 2, 0, "Pozitie")       \
    X(Num, inf, 12, 0, "De la")        \
    X(Num, sup, 12, 0, "Pana la")      \
    X(Num, baza, 15, 2, "Baza calcul") \
    X(Num, proc, 6, 2, "Procent")      \
    X(Num, max, 15, 2, "Maxim")

/// A tax bracket, of the monthly or of the annual set; both limits belong to it.
struct Impded2 {
    BRV_ROW(IMPDED2_FIELDS)
};

#define COEFDED_FIELDS(X)                     \
    X(Text, datamin, 6, 0, "De la")           \
    X(Text, datamax, 6, 0, "Pana la")         \
    X(Num, c11, 7, 4, "Personala")            \
    X(Num, c12, 7, 4, "Personala handicap 1") \
    X(Num, c13, 7, 4, "Personala handicap 2") \
    X(Num, c21, 7, 4, "Sot/Sotie")            \
    X(Num, c22, 7, 4, "Sot/Sotie handicap 1") \
    X(Num, c23, 7, 4, "Sot/Sotie handicap 2") \
    X(Num, c31, 7, 4, "Copil")                \
    X(Num, c32, 7, 4, "Copil handicap 1")     \
    X(Num, c33, 7, 4, "Copil handicap 2")     \
    X(Num, c41, 7, 4, "Alta")                 \
    X(Num, c42, 7, 4, "Alta handicap 1")      \
    X(Num, c43, 7, 4, "Alta handicap 2")      \
    X(Num, cmax, 7, 4, "Coef. maxim")         \
    X(Int, copmax, 2, 0, "Nr. maxim de copii")

/// Deduction coefficients, by person (own, spouse, child, other) and by disability grade plus one.
struct Coefded {
    BRV_ROW(COEFDED_FIELDS)
};

#define ZILELIB_FIELDS(X) X(Date, data, 10, 0, "Data")

/// A public holiday.
struct Zilelib {
    BRV_ROW(ZILELIB_FIELDS)
};

} // namespace brv
