#pragma once

#include "platform/database/database.h"

// What the user tells the D112 besides the payroll.
namespace brv {

#define VECTOR_FIELDS(X) X(Int, cod, 3, 0, "Obligatie")

/// An obligation of `d112c` that the company owes: its fiscal vector, the same for all months.
struct Vector {
    BRV_ROW(VECTOR_FIELDS)
};

#define IMPSUPL_FIELDS(X)                  \
    X(Int, firma, 5, 0, "Firma")           \
    /* As `ln` */                          \
    X(Int, luna, 4, 0, "Luna")             \
    /* A kind below, or a branch's code */ \
    X(Int, tip, 5, 0, "Tip impozit")       \
    X(Num, suma, 8, 0, "Suma")

/// Income tax of a month that the payroll did not produce.
struct Impsupl {
    BRV_ROW(IMPSUPL_FIELDS)

    static constexpr int authorRights = -1, civilConventions = 0, headOffice = 1;
};

#define SUMESOM_FIELDS(X)                     \
    X(Int, firma, 5, 0, "Firma")              \
    X(Int, an, 4, 0, "An")                    \
    X(Int, luna, 2, 0, "Luna")                \
    X(Num, sub80rec, 10, 0, "Recuperat")      \
    X(Num, sub80res, 10, 0, "De restituit")   \
    X(Num, sc80144rec, 10, 0, "Recuperat")    \
    X(Num, sc80144res, 10, 0, "De restituit") \
    X(Num, sub85rec, 10, 0, "Recuperat")      \
    X(Num, sub85res, 10, 0, "De restituit")   \
    X(Num, sc85144rec, 10, 0, "Recuperat")    \
    X(Num, sc85144res, 10, 0, "De restituit") \
    X(Num, sub58rec, 10, 0, "Recuperat")      \
    X(Num, sub58res, 10, 0, "De restituit")   \
    X(Num, sub116rec, 10, 0, "Recuperat")     \
    X(Num, sub116res, 10, 0, "De restituit")  \
    X(Num, red9394rec, 10, 0, "Recuperat")    \
    X(Num, red9394res, 10, 0, "De restituit") \
    X(Num, sub17arec, 10, 0, "Recuperat")     \
    X(Num, sub17ares, 10, 0, "De restituit")  \
    X(Num, sub17brec, 10, 0, "Recuperat")     \
    X(Num, sub17bres, 10, 0, "De restituit")  \
    X(Num, sub172rec, 10, 0, "Recuperat")     \
    X(Num, sub172res, 10, 0, "De restituit")

/// A month's subsidies, exemptions and reductions of the unemployment contribution.
struct Sumesom {
    BRV_ROW(SUMESOM_FIELDS)
};

struct SubsidyScheme {
    /// In section C5 of the D112.
    int number;
    /// Its two fields are this followed by "rec" and "res".
    std::string_view prefix;
    /// Kept back from the month's contribution, and to be refunded.
    Fixed<0> Sumesom::*recouped, Sumesom::*refundable;
    std::string_view label;
};

inline constexpr SubsidyScheme subsidySchemes[] = {
    {1, "sub80", &Sumesom::sub80rec, &Sumesom::sub80res, "Subventie conform art. 80 din Legea nr. 76/2002"},
    {2, "sc80144", &Sumesom::sc80144rec, &Sumesom::sc80144res,
     "Scutire conform art. 80 din Legea nr. 76/2002"},
    {3, "sub85", &Sumesom::sub85rec, &Sumesom::sub85res, "Subventie conform art. 85 din Legea nr. 76/2002"},
    {4, "sc85144", &Sumesom::sc85144rec, &Sumesom::sc85144res,
     "Scutire conform art. 85 alin.(1) din Legea nr. 76/2002"},
    {5, "sub58", &Sumesom::sub58rec, &Sumesom::sub58res,
     "Subventie conform art. 7 alin.(3) din OUG nr. 58/2001"},
    {6, "sub116", &Sumesom::sub116rec, &Sumesom::sub116res, "Subventie conform Legii nr. 116/2002"},
    {7, "red9394", &Sumesom::red9394rec, &Sumesom::red9394res,
     "Reducere conform art. 93 si 94 din Legea nr. 76/2002"},
    {8, "sub17a", &Sumesom::sub17arec, &Sumesom::sub17ares,
     "Subventie conform art. 17 alin.(1) lit. a) din Legea nr. 279/2005"},
    {9, "sub17b", &Sumesom::sub17brec, &Sumesom::sub17bres,
     "Subventie conform art. 17 alin.(1) lit. b) din Legea nr. 279/2005"},
    {10, "sub172", &Sumesom::sub172rec, &Sumesom::sub172res,
     "Subventie conform art. 1 din Legea nr. 72/2007"},
};

/// The stored row of the company's month, or else a new one of zeros.
Sumesom subsidiesOf(const Reader& db, int company, Month month);

} // namespace brv
