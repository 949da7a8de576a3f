#include "inputs/incomes/beneficiaries.h"

#include "personnel/cnp.h"
#include "platform/text.h"
#include "tables/other_incomes.h"
#include "tables/sal.h"

namespace brv {

Beneficiaries knownBeneficiaries(const Reader& db)
{
    Beneficiaries known;
    const Query named = where("cnp <> '' AND nume <> '' AND prenume <> ''").withDeleted().orderBy("deleted");
    db.forEach<Sal>(named.only("cnp, nume, prenume, cifs, stat_r"), [&](const Sal& row) {
        const std::string cnp = trim(row.cnp);
        known.try_emplace(cnp, Beneficiary{cnp, fullName(row), true, trim(row.cifs), trim(row.stat_r)});
    });
    for (const Altiang& row : db.select<Altiang>())
        known.try_emplace(row.cnp, Beneficiary{row.cnp, trim(row.nume)});
    return known;
}

void saveBeneficiary(Database& db, const std::string& formerCnp, const std::string& cnp,
                     const std::string& name)
{
    if (!ver_cnp(cnp))
        throw Refusal("CNP invalid!");

    Transaction tx(db);
    const Beneficiaries known = knownBeneficiaries(tx);
    if (cnp != formerCnp && known.contains(cnp))
        throw Refusal("CNP existent deja!\n" + known.at(cnp).nameAndCode());

    const Query his = where("cnp = ?", formerCnp);
    Altiang person = tx.first<Altiang>(his).value_or(Altiang());
    if (person.rowid)
        tx.set<Alteven>({{"cnp", cnp}}, his);
    person.cnp = cnp;
    person.nume = upper(trim(name));
    tx.store(person);
    tx.commit();
}

} // namespace brv
