#pragma once

#include "platform/database/table.h"

namespace brv {

#define PRODUSE_FIELDS(X)        \
    X(Text, cod, 20, 0, "Cod")   \
    X(Text, nume, 60, 0, "Nume") \
    X(Num, pret, 14, 4, "Pret")

/// A product of the piece work. Codes may repeat; a lookup takes the first row.
struct Produse {
    BRV_ROW(PRODUSE_FIELDS)
};

#define FAZE_FIELDS(X)                \
    X(Text, cod, 20, 0, "Cod produs") \
    X(Int, nr, 2, 0, "Nr.")           \
    X(Text, nume, 60, 0, "Nume")      \
    X(Num, pontaj, 14, 4, "Manopera")

/// A phase of a product. `pontaj` is money per piece, or norm minutes in production mode 3.
struct Faze {
    BRV_ROW(FAZE_FIELDS)
};

#define FORMATII_FIELDS(X)     \
    X(Text, cod, 20, 0, "Cod") \
    X(Text, nume, 60, 0, "Denumire")

/// A production team.
struct Formatii {
    BRV_ROW(FORMATII_FIELDS)
};

#define COMENZI_FIELDS(X)             \
    X(Text, cod, 20, 0, "Cod")        \
    X(Text, codprod, 20, 0, "Produs") \
    X(Text, part, 60, 0, "Partener")  \
    X(Date, data, 10, 0, "Data")      \
    X(Num, cant, 12, 2, "Cantitate")

/// A customer's order; its code is a whole number as text.
struct Comenzi {
    BRV_ROW(COMENZI_FIELDS)
};

#define PRODZI_FIELDS(X)             \
    X(Date, data, 10, 0, "Data")     \
    X(Text, codp, 20, 0, "Articol")  \
    X(Num, cant, 12, 2, "Cantitate") \
    X(Num, val, 15, 2, "Valoare")

/// What was made of a product on a day, valued at the price of the time.
struct Prodzi {
    BRV_ROW(PRODZI_FIELDS)
};

#define PONTAJE_FIELDS(X)          \
    X(Date, data, 10, 0, "Data")   \
    X(Int, coda, 9, 0, "Angajat")  \
    X(Text, codp, 20, 0, "Produs") \
    X(Int, faza, 2, 0, "Faza")     \
    X(Num, cant, 7, 2, "Cantitate")

/// An employee's production. In the mode with orders `codp` is the order's code.
struct Pontaje {
    BRV_ROW(PONTAJE_FIELDS)
};

#define PONTAJ_FIELDS(X)             \
    X(Date, data, 10, 0, "Data")     \
    X(Text, coda, 20, 0, "Formatie") \
    X(Text, codp, 20, 0, "Produs")   \
    X(Int, faza, 2, 0, "Faza")       \
    X(Num, cant, 7, 2, "Cantitate")

/// A team's production; `coda` is the team's code.
struct Pontaj {
    BRV_ROW(PONTAJ_FIELDS)
};

#define OREFORM_FIELDS(X)                     \
    X(Int, coda, 9, 0, "Angajat")             \
    X(Text, form, 20, 0, "Formatie")          \
    X(Date, data, 10, 0, "Data")              \
    X(Num, oprod, 7, 2, "Ore productie")      \
    X(Num, oreg, 7, 2, "Ore regie")           \
    X(Flag, dubla, 1, 0, "Ore pontate dublu") \
    X(Text, numep, 81, 0, "Nume")

/// An employee's hours in a team on a day.
struct Oreform {
    BRV_ROW(OREFORM_FIELDS)
};

} // namespace brv
