#include "personnel/employee/employment.h"

#include "frame/codes.h"
#include "tables/arhiva.h"
#include "tables/catalogue.h"
#include "tables/locm.h"
#include "tables/months.h"

namespace brv {
namespace {

Query leaver(int coda)
{
    return where("coda = ?", coda).onlyDeleted();
}

} // namespace

int freeContractCode(const Reader& db, int company)
{
    std::vector<int> taken;
    for (const Home home : {Home::Company, Home::Shared})
        for (const Table* table : schemaOf(home).tables) {
            if (!table->find("coda"))
                continue;
            const bool ofAllCompanies = home == Home::Shared && table->find("firma");
            const Query rows = ofAllCompanies ? Query().is("firma", company) : Query();
            const std::vector<int> codes = codesIn(db, *table, "coda", rows.withDeleted());
            taken.insert(taken.end(), codes.begin(), codes.end());
        }
    return firstFree(std::move(taken));
}

void expectWorkplace(const Reader& db, const Sal& contract)
{
    if (!db.exists<Locm>(where("locm = ?", contract.locm)))
        throw Refusal("Selectati locul de munca!");
}

void rehire(Database& db, int coda)
{
    Transaction tx(db);
    tx.set<Sal>({{"deleted", false}}, leaver(coda));
    tx.commit();
}

void removeForGood(Database& db, int company, int coda)
{
    Transaction tx(db);
    if (!tx.exists<Sal>(leaver(coda)))
        return;
    const Query his = where("coda = ?", coda);
    // A closed month is a legal record: its lists and declarations keep naming him.
    Query open = his;
    for (const Month month : archivedMonths(tx, his.withDeleted()))
        if (isClosed(tx, company, month))
            open = open.where("(an, luna) <> (?, ?)", month.year, month.month);
    tx.remove<Sal2>(his);
    tx.erase<Arhiva1>(open);
    tx.erase<Arhiva2>(open);
    tx.erase<Sal>(his);
    tx.commit();
}

} // namespace brv
