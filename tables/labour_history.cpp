/*
 * Defines two shared tables with one row per company and month, and reads such a row or builds a
 * default.
 */
#include "tables/labour_history.h"

#include "tables/months.h"

namespace brv {

BRV_TABLE(Decldmt, "decldmt", DECLDMT_FIELDS, .home = Home::Shared, .unique = "firma, an, luna");
BRV_TABLE(Datesup, "datesup", DATESUP_FIELDS, .home = Home::Shared, .unique = "firma, an, luna");

Decldmt declaredTotalsOf(const Reader& db, int company, Month month)
{
    return db.first<Decldmt>(inMonth(month).is("firma", company))
        .value_or(Decldmt{.firma = company, .an = month.year, .luna = month.month});
}

Datesup leaveDetailsOf(const Reader& db, int company, Month month)
{
    // Unlike the other figures, `datorat` starts at 1, so a month without a row counts as owing
    // the contribution.
    return db.first<Datesup>(inMonth(month).is("firma", company))
        .value_or(Datesup{.firma = company, .an = month.year, .luna = month.month, .datorat = 1});
}

} // namespace brv
