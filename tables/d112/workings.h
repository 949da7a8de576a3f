#pragma once

#include "platform/database/table.h"

namespace brv {

#define D112C_FIELDS(X)                       \
    X(Int, cod, 3, 0, "Cod obligatie")        \
    /* The budget account up to 2018-06 */    \
    X(Text, codb, 10, 0, "Cod bugetar vechi") \
    X(Text, codb1, 10, 0, "Cod bugetar")      \
    X(Text, descriere, 100, 0, "Descriere")

/// A budget obligation of the tax office's nomenclature. Section A follows the order of these rows.
struct D112c {
    BRV_ROW(D112C_FIELDS)
};

#define X2019_FIELDS(X)                             \
    X(Int, ln, 4, 0, "Luna")                        \
    X(Int, id, 6, 0, "Asigurat")                    \
    X(Num, san, 15, 0, "Sanatate")                  \
    X(Num, imp, 15, 0, "Impozit")                   \
    X(Int, codf, 1, 0, "Scutit")                    \
    X(Num, san1, 15, 0, "Sanatate cu somaj tehnic") \
    X(Int, coda, 9, 0, "Cod angajat")

/// What a contract of an exempt sector would have owed without the exemption. Only the first pass
/// of the calculation knows it, so these rows outlive every rebuild of the declaration.
struct X2019 {
    BRV_ROW(X2019_FIELDS)
};

} // namespace brv
