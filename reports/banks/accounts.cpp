#include "reports/banks/accounts.h"

#include "tables/contpers.h"
#include "tables/sal.h"

#include <map>

namespace brv {

std::vector<PersonalAccount> openPersonalAccounts(Database& db)
{
    Transaction tx(db);
    std::map<int, std::string> known;
    for (const Contpers& row : tx.select<Contpers>())
        known[row.coda] = row.cont;

    std::vector<PersonalAccount> accounts;
    for (const Sal& person : tx.select<Sal>(orderBy("nume, prenume").only("coda, nume, prenume"))) {
        const auto [account, isNew] = known.try_emplace(person.coda);
        if (isNew)
            tx.insert(Contpers{.coda = person.coda});
        accounts.push_back({person.coda, person.nume, person.prenume, account->second});
    }
    tx.commit();
    return accounts;
}

void storeAccount(Database& db, int coda, const std::string& account)
{
    Transaction tx(db);
    Contpers row = tx.first<Contpers>(where("coda = ?", coda)).value_or(Contpers{.coda = coda});
    row.cont = account;
    tx.store(row);
    tx.commit();
}

} // namespace brv
