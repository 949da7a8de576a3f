#include "tables/comision.h"

#include "tables/months.h"

namespace brv {

BRV_TABLE(Comision, "comision", COMISION_FIELDS, .home = Home::Shared, .unique = "firma, an, luna");

std::optional<Comision> declaredCommission(const Reader& db, int company, Month month)
{
    return db.first<Comision>(inMonth(month).where("firma = ?", company));
}

} // namespace brv
