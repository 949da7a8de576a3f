#include "personnel/employee/dependants.h"

namespace brv {
namespace {

Query ofEmployee(int coda)
{
    return where("coda = ?", coda).orderBy("codp");
}

int largestNumber(const Reader& db, int coda)
{
    return db.largest(Sal2::table(), "codp", ofEmployee(coda).withDeleted()).toInt();
}

// Every change of the persons in care moves the deduction at once, as a save of the contract does:
// a coefficient left as it was would deduct for the family of before.
void updateCoefficient(Transaction& tx, int coda, const Coefficient& coefficient)
{
    std::optional<Sal> contract = tx.first<Sal>(where("coda = ?", coda));
    if (!contract)
        return;
    contract->coef = coefficient(*contract, tx.select<Sal2>(ofEmployee(coda)));
    tx.update(*contract, "coef");
}

} // namespace

std::vector<Sal2> PendingDependants::of(int coda) const
{
    std::map<int, Sal2> byNumber;
    for (const Sal2& stored : db.select<Sal2>(ofEmployee(coda)))
        byNumber[stored.codp] = stored;
    if (hasChanges(coda))
        for (const auto& [codp, change] : changes.at(coda))
            byNumber[codp] = change.edited;

    std::vector<Sal2> inCare;
    for (const auto& [codp, row] : byNumber)
        if (!row.deleted)
            inCare.push_back(row);
    return inCare;
}

bool PendingDependants::hasChanges(int coda) const
{
    return changes.contains(coda);
}

void PendingDependants::add(int coda)
{
    const int largestPending = hasChanges(coda) ? changes.at(coda).rbegin()->first : 0;
    Sal2 row;
    row.coda = coda;
    row.codp = std::max(largestNumber(db, coda), largestPending) + 1;
    change(row, row);
}

void PendingDependants::change(const Sal2& shown, const Sal2& edited)
{
    changes[shown.coda].try_emplace(shown.codp, Change{shown, shown}).first->second.edited = edited;
}

void PendingDependants::markFormer(const Sal2& shown)
{
    Sal2 former = shown;
    former.deleted = true;
    change(shown, former);
}

void PendingDependants::store(Database& database, const Coefficient& coefficient, int heldBack)
{
    Transaction tx(database);
    writeInto(tx, 0, coefficient, heldBack);
    tx.commit();
    std::erase_if(changes, [](const auto& employee) { return employee.first != 0; });
}

void PendingDependants::writeInto(Transaction& tx, int newcomer, const Coefficient& coefficient,
                                  int saved) const
{
    for (const auto& [coda, rows] : changes) {
        const int owner = coda ? coda : newcomer;
        if (owner == 0)
            continue;
        for (const auto& [codp, change] : rows) {
            Sal2 row = change.edited;
            if (row.rowid) {
                tx.expectUnchanged(change.read);
            } else {
                // Another user may have taken the number since it was proposed.
                row.coda = owner;
                row.codp = std::max(codp, largestNumber(tx, owner) + 1);
            }
            tx.store(row);
        }
        if (owner != saved)
            updateCoefficient(tx, owner, coefficient);
    }
}

std::string relationName(int fel)
{
    constexpr const char* names[] = {"Sot/Sotie", "Copil", "Alta"};
    return fel >= 1 && fel <= std::ssize(names) ? names[fel - 1] : "";
}

std::vector<Sal2> formerDependants(const Reader& db, int coda)
{
    return db.select<Sal2>(ofEmployee(coda).onlyDeleted());
}

void takeBackIntoCare(Database& db, int coda, int codp, const Coefficient& coefficient)
{
    Transaction tx(db);
    tx.set<Sal2>({{"deleted", false}}, ofEmployee(coda).is("codp", codp).onlyDeleted());
    updateCoefficient(tx, coda, coefficient);
    tx.commit();
}

} // namespace brv
