#include "inputs/production/staff.h"

namespace brv::production {

Staff::Staff(const Reader& db)
{
    db.forEach<Sal>(
        orderBy("nume, prenume").only("coda, marca, locm, nume, prenume, retrib, coefr, sfidelit"),
        [&](const Sal& row) {
            places[row.coda] = workers.size();
            // The pay calculation too takes a coefficient that was never set for 1.
            workers.push_back({row.rowid, row.coda, row.marca, row.locm, fullName(row), row.retrib,
                               row.coefr ? Number(row.coefr) : 1, row.sfidelit != 0});
        });
}

const Worker* Staff::find(int coda) const
{
    const auto found = places.find(coda);
    return found == places.end() ? nullptr : &workers[found->second];
}

} // namespace brv::production
