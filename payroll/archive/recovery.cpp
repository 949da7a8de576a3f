#include "payroll/archive/recovery.h"

#include "platform/text.h"
#include "tables/months.h"

namespace brv {

Sal recovered(const Sal& contract, const Arhiva1& archived)
{
    Sal row = static_cast<const Sal&>(archived);
    row.rowid = contract.rowid;
    row.deleted = false;
    return row;
}

void recoverContract(const Office& office, Dialogue& user, Month month, int coda)
{
    Transaction tx(office.db());
    expectOpen(tx, office.soc, office.month);
    const auto contract = tx.first<Sal>(where("coda = ?", coda).withDeleted());
    const auto archived =
        tx.first<Arhiva1>(inMonth(month).is("coda", coda).withDeleted().orderBy("nume, prenume"));
    if (!contract || !archived)
        return;
    tx.update(recovered(*contract, *archived));
    tx.commit();
    office.scrieLog("[recuperare]", month, {coda});
    user.note(cat("Recuperat date pentru ", fullName(*archived)));
}

} // namespace brv
