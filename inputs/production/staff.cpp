#include "inputs/production/staff.h"

namespace brv::production {

Staff::Staff(const Reader& db)
{
    db.forEach<Sal>(
        orderBy("nume, prenume")
            .only("coda, marca, locm, nume, prenume, retrib, coefr, sfidelit, data_ang, data_plec"),
        [&](const Sal& row) {
            places[row.coda] = workers.size();
            // A coefficient of 0 is a worker the team's split leaves out, not a missing value: a new
            // contract starts at 1, and the achievement coefficients write what the user typed.
            workers.push_back({row.rowid, row.coda, row.marca, row.locm, fullName(row), row.retrib, row.coefr,
                               row.sfidelit != 0, row.data_ang, row.data_plec});
        });
}

const Worker* Staff::find(int coda) const
{
    const auto found = places.find(coda);
    return found == places.end() ? nullptr : &workers[found->second];
}

} // namespace brv::production
