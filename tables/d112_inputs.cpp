#include "tables/d112_inputs.h"

namespace brv {

BRV_TABLE(Vector, "vector", VECTOR_FIELDS, .unique = "cod");
BRV_TABLE(Impsupl, "impsupl", IMPSUPL_FIELDS, .home = Home::Shared, .unique = "firma, luna, tip");
BRV_TABLE(Sumesom, "sumesom", SUMESOM_FIELDS, .home = Home::Shared, .unique = "firma, an, luna");

Sumesom subsidiesOf(const Reader& db, int company, Month month)
{
    return db.first<Sumesom>(where("firma = ? and an = ? and luna = ?", company, month.year, month.month))
        .value_or(Sumesom{.firma = company, .an = month.year, .luna = month.month});
}

} // namespace brv
