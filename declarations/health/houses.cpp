#include "declarations/health/houses.h"

#include "tables/months.h"

namespace brv::health_house {

Counties countiesOf(const Reader& db)
{
    Counties counties;
    for (const Judete& county : db.select<Judete>())
        counties.emplace(county.cod, county);
    return counties;
}

Query declaredIn(const Office& office, Month month)
{
    return inMonth(month).is("firma", office.soc).orderBy("judet");
}

} // namespace brv::health_house
