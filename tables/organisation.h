#pragma once

#include "platform/database/table.h"

// How a company groups its people, beyond their workplaces.
namespace brv {

#define FILIALE_FIELDS(X)                    \
    X(Int, cod, 3, 0, "Cod")                 \
    X(Text, nume, 60, 0, "Nume")             \
    /* 0 without a fiscal code of its own */ \
    X(Num, codfisc, 13, 0, "Cod fiscal")     \
    X(Date, valabil, 10, 0, "Pana la")       \
    X(Text, judet, 30, 0, "Judet")           \
    X(Text, localitate, 50, 0, "Localitate") \
    X(Text, strada, 50, 0, "Strada")         \
    X(Text, nr, 10, 0, "Nr")                 \
    X(Text, bloc, 10, 0, "Bloc")             \
    X(Text, scara, 5, 0, "Scara")            \
    X(Text, ap, 5, 0, "Ap.")                 \
    X(Text, sector, 2, 0, "Sector")

/// A branch. The one that has the company's own fiscal code stands for the head office.
struct Filiale {
    BRV_ROW(FILIALE_FIELDS)
};

#define LOCF_FIELDS(X)                 \
    X(Int, codl, 3, 0, "Loc de munca") \
    X(Int, codf, 3, 0, "Filiala")

/// The branch of a workplace.
struct Locf {
    BRV_ROW(LOCF_FIELDS)
};

#define NAMED_CODE_FIELDS(X) \
    X(Int, cod, 4, 0, "Cod") \
    X(Text, den, 50, 0, "Nume")

/// A district; a contract names its own in `co_platit`.
struct District {
    BRV_ROW(NAMED_CODE_FIELDS)
};

/// A role; a contract names its own in `rol`.
struct Roluri {
    BRV_ROW(NAMED_CODE_FIELDS)
};

} // namespace brv
