#include "frame/reindexing.h"

#include "platform/database/indexes.h"
#include "tables/arhiva.h"
#include "tables/health_houses.h"
#include "tables/locm.h"

namespace brv {

void reindex(const Office& office, Dialogue& user)
{
    Transaction tx(office.db());
    for (const auto table :
         {Arhiva1::table, Arhiva2::table, Firma::table, Locm::table, Sal::table, Sal2::table, Declsan::table})
        rebuildIndexes(tx, table());
    tx.commit();
    user.note("Reindexare reusita");
}

} // namespace brv
