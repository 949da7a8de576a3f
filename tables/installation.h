#pragma once

#include "platform/database/table.h"

namespace brv {

#define SOC_FIELDS(X)                                                                 \
    X(Int, cod, 5, 0, "Cod")                                                          \
    X(Text, denumire, 40, 0, "Denumire")                                              \
    X(Text, dir, 12, 0, "Director")                                                   \
    X(Int, luna, 2, 0, "Luna")                                                        \
    X(Int, an, 4, 0, "An")                                                            \
    /* The company's switches, eight to a field */                                    \
    X(Int, tip, 3, 0, "Setari")                                                       \
    X(Int, tip2, 3, 0, "Setari 2")                                                    \
    X(Int, tip3, 3, 0, "Setari 3")                                                    \
    X(Int, tip4, 3, 0, "Setari 4")                                                    \
    X(Flag, inv, 1, 0, "Invalidata")                                                  \
    /* Overtime percents; without `suppropriu` the company has none of its own yet */ \
    X(Num, sup1, 6, 2, "Ore suplimentare 1")                                          \
    X(Num, sup2, 6, 2, "Ore suplimentare 2")                                          \
    X(Flag, suppropriu, 1, 0, "Procente proprii")                                     \
    X(Int, nc, 6, 0, "Nota contabila")                                                \
    X(Num, spzi, 6, 2, "Procent spor / zi")                                           \
    X(Num, pnox, 6, 2, "Procent ore noxe")                                            \
    X(Num, pcg, 6, 2, "Procent ore cond. grele")                                      \
    X(Num, smin, 12, 0, "Salar minim")                                                \
    X(Text, dirnote, 250, 0, "Director note")

/// A company of the installation. Companies are never deleted.
struct Soc {
    BRV_ROW(SOC_FIELDS)
};

#define USERS_FIELDS(X)                \
    X(Text, nume, 17, 0, "Utilizator") \
    X(Text, hash, 128, 0, "Parola")    \
    X(Text, log, 25, 0, "Forma veche")

/// A user of the installation. A row with `log` is in the old, scrambled form (its bytes as
/// the characters of the same codes) and has neither name nor hash.
struct Users {
    BRV_ROW(USERS_FIELDS)
};

#define REFRESH_FIELDS(X)             \
    X(Text, form, 30, 0, "Fereastra") \
    X(Text, obiect, 30, 0, "Lista")   \
    X(Int, val, 1, 0, "Invechita")

/// Tells a list in a window, in every running copy, that it must be filled again.
struct Refresh {
    BRV_ROW(REFRESH_FIELDS)
};

#define MENIU_FIELDS(X)              \
    X(Int, cod, 3, 0, "Cod")         \
    X(Int, parinte, 3, 0, "Parinte") \
    X(Int, nivel, 1, 0, "Nivel")     \
    X(Text, nume, 60, 0, "Nume")     \
    X(Text, cond, 60, 0, "Conditie") \
    X(Text, comanda, 40, 0, "Comanda")

/// An entry of the menus. `cond` names the conditions that disable it and `comanda` an action with
/// its argument, if any; neither is ever run as code.
struct Meniu {
    BRV_ROW(MENIU_FIELDS)
};

#define LUNI_FIELDS(X)       \
    X(Int, cod, 2, 0, "Cod") \
    X(Text, nume, 12, 0, "Luna")

/// The name of a month.
struct Luni {
    BRV_ROW(LUNI_FIELDS)
};

#define FORMATSAN_FIELDS(X)              \
    X(Int, judtip, 5, 0, "Judet si tip") \
    X(Text, format, 30, 0, "Format")

/// The file-name template of a health declaration; `judtip` is the county times 100 plus the file type.
struct Formatsan {
    BRV_ROW(FORMATSAN_FIELDS)
};

} // namespace brv
