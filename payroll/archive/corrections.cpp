#include "payroll/archive/corrections.h"

#include "frame/codes.h"
#include "payroll/archive/closing.h"
#include "personnel/workplaces.h"
#include "platform/text.h"
#include "tables/months.h"

#include <algorithm>

namespace brv {
namespace {

std::string otherContractKind(const Arhiva1& row)
{
    if (row.cm == "CF")
        return "CM";
    if (row.cm == "CM" && !row.deducere && !row.coef)
        return "CF";
    throw Refusal("Pentru aceasta pozitie nu se poate schimba in acest mod tipul!\r"
                  "Trebuie refacute calculele din luna selectata.",
                  Refusal::Warning);
}

} // namespace

std::vector<Locm> archivedWorkplaces(const Reader& db, const Query& rows)
{
    const Workplaces known(db, Workplaces::Included);
    std::vector<Locm> workplaces;
    for (const int code : codesIn(db, Arhiva1::table(), "locm", rows)) {
        const Locm* workplace = known.find(code);
        workplaces.push_back(workplace ? *workplace : Locm{.locm = code});
    }
    std::ranges::stable_sort(workplaces,
                             [](const Locm& a, const Locm& b) { return collate(a.denloc, b.denloc) < 0; });
    return workplaces;
}

void eraseArchivedMonth(const Office& office, Dialogue& user, Month month, int workplace)
{
    const Query rows = inMonth(month).is("locm", workplace).withDeleted();
    Transaction tx(office.db());
    expectOpen(tx, office.soc, month, MonthClosed::ArchiveUpkeep);
    if (!tx.exists<Arhiva1>(rows))
        throw Refusal("Nu s-a efectuat calcule in aceasta luna !", Refusal::Warning);
    tx.erase<Arhiva1>(rows);
    tx.commit();
    office.scrieLog("[stergere luna]", month, {workplace});
    user.note("Stergere efectuata cu succes");
}

void moveArchivedContract(const Office& office, Month month, int coda, int workplace)
{
    const Query rows = inMonth(month).where("coda = ? AND locm <> ?", coda, workplace);
    Transaction tx(office.db());
    expectOpen(tx, office.soc, month, MonthClosed::ArchiveUpkeep);
    if (!tx.exists<Arhiva1>(rows))
        return;
    tx.set<Arhiva1>({{"locm", workplace}}, rows);
    tx.commit();
    office.scrieLog("[modicare arhiva]", month, {coda, cat("->", workplace)});
}

void deleteArchivedContract(const Office& office, Dialogue& user, Month month, int coda)
{
    if (!user.ask("Sigur doriti stergerea acestui angajat din arhiva ?",
                  msg::warning + msg::yesNo + msg::secondIsDefault))
        return;
    Transaction tx(office.db());
    expectOpen(tx, office.soc, month, MonthClosed::ArchiveUpkeep);
    tx.remove<Arhiva1>(inMonth(month).is("coda", coda));
    tx.commit();
    office.scrieLog("[stergere arhiva]", month, {coda});
}

std::string contractKindName(const Sal& row)
{
    return row.cm == "CM" ? "Loc de baza" : row.cm == "CF" ? "alta functie" : "fara CIM";
}

void completeArchivedContract(const Office& office, const Arhiva1& row, const std::string& field)
{
    Transaction tx(office.db());
    // The window reads only the columns it shows: the month is the stored row's.
    const auto stored = tx.first<Arhiva1>(where("rowid = ?", row.rowid).withDeleted());
    if (!stored)
        throw Conflict();
    expectOpen(tx, office.soc, stored->month());
    tx.update(row, field);
    tx.commit();
}

std::string switchContractKind(const Office& office, RowId key)
{
    Transaction tx(office.db());
    auto row = tx.first<Arhiva1>(where("rowid = ?", key));
    if (!row)
        throw Conflict();
    expectOpen(tx, office.soc, row->month());
    row->cm = otherContractKind(*row);
    tx.update(*row, "cm");
    tx.commit();
    return row->cm;
}

} // namespace brv
