#pragma once

#include "platform/database/table.h"

namespace brv {

#define INIT_FIS_FIELDS(X)                                                   \
    X(Int, cod, 3, 0, "Cod")                                                 \
    X(Text, nume, 60, 0, "Nume")                                             \
    X(Text, fisier, 20, 0, "Tabela")                                         \
    /* "T": shared by all companies, with the company's number in `firma` */ \
    X(Text, tip, 1, 0, "Tip")

/// A table that the user may wipe.
struct InitFis {
    BRV_ROW(INIT_FIS_FIELDS)
};

} // namespace brv
