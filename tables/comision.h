#pragma once

#include "platform/database/database.h"

namespace brv {

#define COMISION_FIELDS(X)                          \
    X(Int, firma, 5, 0, "Firma")                    \
    X(Int, an, 4, 0, "An")                          \
    X(Int, luna, 2, 0, "Luna")                      \
    X(Flag, tip, 1, 0, "Rectificativa")             \
    X(Num, nrsal, 7, 0, "Nr. salariati")            \
    X(Num, nrsal2, 7, 0, "Alti salariati")          \
    X(Num, fond, 15, 0, "Fond")                     \
    X(Num, cdat, 15, 0, "Datorat")                  \
    X(Num, cachit, 15, 0, "Platit")                 \
    /* Declared in `commissionCarryOver` only */    \
    X(Num, cdecd, 15, 0, "Datorat luna anterioara") \
    X(Num, cdeca, 15, 0, "Platit luna anterioara")

/// What a company declared to the labour inspectorate for the keeping of a month's work books.
struct Comision {
    BRV_ROW(COMISION_FIELDS)
};

/// The one month whose form has two further amounts.
constexpr Month commissionCarryOver = {2006, 1};

std::optional<Comision> declaredCommission(const Reader& db, int company, Month month);

} // namespace brv
