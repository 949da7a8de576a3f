/*
 * Describes two monthly tables as column lists, where each entry gives a type, a name, a width,
 * decimals and a caption. A list is expanded once inside its struct and again where the source
 * file defines the table, so the two cannot drift apart. The labour figures are a list of their
 * own, spliced both into `Decldmt` and into the one-row working table `Decldm`. Two functions read
 * a row by company, year and month and fall back to a fresh one, so callers need not handle a
 * missing month.
 */
#pragma once

#include "platform/database/database.h"

// What the companies declared to the labour directorate before 2011, month by month.
namespace brv {

// The figures of one declaration, wherever it is kept.
#define LABOUR_FIGURES(X)                              \
    X(Date, data, 10, 0, "Data")                       \
    X(Num, nrsal1, 7, 0, "Nr. salariati grupa I")      \
    X(Num, nrsal2, 7, 0, "Nr. salariati grupa II")     \
    X(Num, nrsal3, 7, 0, "Nr. salariati grupa III")    \
    X(Num, nrsal, 10, 2, "Nr. mediu de salariati")     \
    X(Num, fondcas1, 14, 0, "Fond grupa I")            \
    X(Num, fondcas2, 14, 0, "Fond grupa II")           \
    X(Num, fondcas3, 14, 0, "Fond grupa III")          \
    X(Num, fondcas, 14, 0, "Fond")                     \
    X(Num, cas1, 14, 0, "CAS grupa I")                 \
    X(Num, cas2, 14, 0, "CAS grupa II")                \
    X(Num, cas3, 14, 0, "CAS grupa III")               \
    X(Num, cas, 14, 0, "CAS")                          \
    X(Num, cmcazs, 7, 0, "Cazuri BASS")                \
    X(Num, cmziles, 7, 0, "Zile BASS")                 \
    X(Num, cmsumas, 14, 0, "Sume BASS")                \
    X(Num, cmcaza, 7, 0, "Cazuri 145/97")              \
    X(Num, cmzilea, 7, 0, "Zile 145/97")               \
    X(Num, cmsumaa, 14, 0, "Sume 145/97")              \
    X(Num, pensbaza, 14, 0, "Fond CAS")                \
    X(Num, pensie, 14, 0, "CAS angajati")              \
    X(Num, penstot, 14, 0, "Total CAS")                \
    X(Num, somaj5baza, 14, 0, "Salariu brut realizat") \
    X(Num, somaj5, 14, 0, "Somaj Firma")               \
    X(Num, somaj1baza, 14, 0, "Sal. incadrare")        \
    X(Num, somaj1, 14, 0, "Somaj Angajati")            \
    X(Num, fonds, 14, 0, "Baza fond de risc")          \
    X(Num, total, 14, 0, "Fondul Risc")

// An entry added to LABOUR_FIGURES appears here and in `Decldm` alike, while `firma` and `fondgar`
// exist only here. The fields from `nr_angajat` to `rest_asig` bear the same names as in `Agedeb`
// but stand in another order, with both `rest_` fields after the totals, so copy between the two
// by name and not by position. Keep `firma`, `an` and `luna` in this order, because the designated
// initializers in declaredTotalsOf must follow the order of declaration.
#define DECLDMT_FIELDS(X)                                                                  \
    X(Int, firma, 5, 0, "Firma")                                                           \
    X(Int, an, 4, 0, "An")                                                                 \
    X(Int, luna, 2, 0, "Luna")                                                             \
    LABOUR_FIGURES(X)                                                                      \
    X(Num, fondgar, 14, 0, "Fond de garantare")                                            \
    /* The rest belongs to the declaration for the health house */                         \
    X(Num, nr_angajat, 7, 0, "Numar salariati")                                            \
    X(Num, fond_sanga, 14, 0, "Fond angajator")                                            \
    X(Num, contr_anga, 14, 0, "Contributie angajator")                                     \
    X(Num, tot_angaj, 14, 0, "Total angajator")                                            \
    X(Num, fond_sasig, 14, 0, "Fond asigurati")                                            \
    X(Num, contr_asig, 14, 0, "Contributie asigurati")                                     \
    X(Num, tot_asig, 14, 0, "Total asigurati")                                             \
    /* Arrears; from 2006 the leave contribution, and the indemnities borne by the fund */ \
    X(Num, rest_angaj, 14, 0, "Restanta angajator")                                        \
    X(Num, rest_asig, 14, 0, "Restanta asigurati")                                         \
    X(Num, antercm, 14, 0, "Suma anterioara de recuperat")                                 \
    X(Num, reccm, 14, 0, "Recuperata")

/// The totals that a company declared for a month.
struct Decldmt {
    // The table is shared, so the row needs `firma` besides the month; the three key fields are
    // unique together, and a second row for the same company and month is refused.
    BRV_ROW(DECLDMT_FIELDS)
};

// Pastes the suffix onto three names: `LEAVE_TOTALS(X, b)` gives `nrcazb`, `nrppb` and `sumab`. A
// suffix must therefore be new to the list. For instance, `d` would clash with `nrcazd` and
// `sumad`, which are written out by hand because that kind has no column of days. The captions are
// the same for every kind, so only the field name tells them apart.
#define LEAVE_TOTALS(X, kind)           \
    X(Num, nrcaz##kind, 7, 0, "Cazuri") \
    X(Num, nrpp##kind, 7, 0, "Zile")    \
    X(Num, suma##kind, 14, 0, "Suma")

// The suffixes follow the order of the comments above them: `b` is illness, `a` accident and so on
// to `r`, maternal risk, then `it` incapacity to `cc` retraining. Eleven uses of three columns
// give 33. Take care not to mix up `c`, child raising, with `cc`. `basss`, `bassd` and `bassn`
// hold the bases of work groups I, II and III.
#define DATESUP_FIELDS(X)                                                                     \
    X(Int, firma, 5, 0, "Firma")                                                              \
    X(Int, an, 4, 0, "An")                                                                    \
    X(Int, luna, 2, 0, "Luna")                                                                \
    X(Int, datorat, 1, 0, "Datoreaza contributie Fond de Accidente")                          \
    /* Illness, accident, prevention, childbirth, sick child, child raising, maternal risk */ \
    LEAVE_TOTALS(X, b)                                                                        \
    LEAVE_TOTALS(X, a)                                                                        \
    LEAVE_TOTALS(X, p)                                                                        \
    LEAVE_TOTALS(X, l)                                                                        \
    LEAVE_TOTALS(X, i)                                                                        \
    LEAVE_TOTALS(X, c)                                                                        \
    LEAVE_TOTALS(X, r)                                                                        \
    X(Num, nrcazd, 7, 0, "Cazuri de deces")                                                   \
    X(Num, sumad, 14, 0, "Ajutor deces")                                                      \
    /* From the accident fund: incapacity, transfer, reduced time, retraining */              \
    LEAVE_TOTALS(X, it)                                                                       \
    LEAVE_TOTALS(X, tt)                                                                       \
    LEAVE_TOTALS(X, rt)                                                                       \
    LEAVE_TOTALS(X, cc)                                                                       \
    X(Num, cass145b, 14, 0, "CASS 145/97 din BASS")                                           \
    X(Num, cass145a, 14, 0, "CASS 145/97 din fondul de accidente")                            \
    X(Num, basss, 14, 0, "Baza CM grupa I")                                                   \
    X(Num, bassd, 14, 0, "Baza CM grupa II")                                                  \
    X(Num, bassn, 14, 0, "Baza CM grupa III")                                                 \
    X(Num, casancm, 14, 0, "CAS angajator pentru CM")                                         \
    X(Num, contrcm, 14, 0, "Contributie concedii")

/// A company's month of leave, by kind, as the pension house was told of it.
struct Datesup {
    // The starting value 1 of `datorat` is set by leaveDetailsOf, so get a new month's row from
    // there.
    BRV_ROW(DATESUP_FIELDS)
};

/// The stored row of the company's month, or else a new one of zeros.
Decldmt declaredTotalsOf(const Reader& db, int company, Month month);
// Takes a read-only view and stores nothing: a month without a row yields a value that is not in
// the table until the caller saves it. For company 7 and March 2008 that value has `firma` 7, `an`
// 2008, `luna` 3 and `datorat` 1.
Datesup leaveDetailsOf(const Reader& db, int company, Month month);

} // namespace brv
