#include "payroll/calculation/readiness.h"

#include "platform/database/extract.h"
#include "tables/arhiva.h"
#include "tables/months.h"

namespace brv {
namespace {

bool leavesNoBackup(Hindrance hindrance)
{
    return hindrance == Hindrance::ArchiveRepaired || hindrance == Hindrance::NoBackup;
}

// A reader is let in while another user writes; the calculation would not be.
void expectFree(Database& db)
{
    const Transaction probe(db);
}

std::optional<Hindrance> backUpOrRestore(Database& db, const Path& backup)
{
    try {
        writeExtract(db, backup, {{Arhiva1::table()}});
        return std::nullopt;
    } catch (const WriteFailure&) {
        return Hindrance::NoBackup;
    } catch (const StorageFailure&) {
        if (isSound(db, Arhiva1::table()))
            return Hindrance::NoBackup;
    }
    if (!isFile(backup))
        return Hindrance::ArchiveDamaged;
    restoreFromExtract(db, backup, Arhiva1::table());
    return Hindrance::ArchiveRepaired;
}

} // namespace

std::string textOf(Hindrance hindrance)
{
    switch (hindrance) {
    case Hindrance::MonthClosed: return MonthClosed::textFor(MonthClosed::Calculation);
    case Hindrance::ArchiveRepaired: return "Eroare reparata";
    case Hindrance::ArchiveDamaged: return "Eroare in fisierul arhiva !";
    case Hindrance::NoBackup: return "Eroare in salvarea temporara a datelor";
    case Hindrance::InUse:
        return "Nu se pot deschide fisierele! Procedura de calcul nu poate continua. In timpul procedurii de "
               "calcul ceilalti utilizatori trebuie sa inchida ferestrele din program.";
    }
    return {};
}

void mesaje(Dialogue& user, Hindrance hindrance)
{
    user.mesaj(textOf(hindrance), leavesNoBackup(hindrance) ? msg::warning : msg::stop);
}

std::optional<Hindrance> calcSal(const Office& office)
{
    try {
        if (isClosed(office.db(), office.soc, office.month))
            return Hindrance::MonthClosed;
        expectFree(office.db());
        return backUpOrRestore(office.db(), office.companyFolder() / "arhiva.db");
    } catch (const Busy&) {
        return Hindrance::InUse;
    } catch (const StorageFailure&) {
        return Hindrance::ArchiveDamaged;
    }
}

bool calcSal(const Office& office, Dialogue& user)
{
    const std::optional<Hindrance> hindrance = calcSal(office);
    if (!hindrance)
        return true;
    mesaje(user, *hindrance);
    if (hindrance == Hindrance::ArchiveRepaired)
        mesaje(user, Hindrance::NoBackup);
    return leavesNoBackup(*hindrance);
}

bool calcSalForContract(const Office& office, Dialogue& user)
{
    const std::optional<Hindrance> hindrance = calcSal(office);
    if (hindrance)
        mesaje(user, leavesNoBackup(*hindrance) ? Hindrance::NoBackup : *hindrance);
    return !hindrance;
}

} // namespace brv
