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

} // namespace brv
