#include "payroll/calculation/readiness.h"

#include "platform/database/extract.h"
#include "platform/text.h"
#include "tables/arhiva.h"
#include "tables/catalogue.h"
#include "tables/months.h"

#include <algorithm>
#include <set>
#include <tuple>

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

std::string monthText(Month month)
{
    return cat(zeroFata(month.month, 2), "/", month.year);
}

// The copy is as old as the last calculation: the rows that can still be read are newer than it or the
// same, so they stay, and the copy gives back only what cannot be read. Nor does it give back a contract's
// month that can be read, whose row a later calculation has made anew under another key. The user hears
// which months came from the copy, and the closed ones above all, since they may not change in silence.
std::string mendArchive(const Office& office, const Path& backup)
{
    Database& db = office.db();
    const Survey survey = surveyDamage(db, Arhiva1::table(), {"an", "luna", "coda"});
    std::set<std::tuple<int, int, int>> readable;
    for (const Survey::Row& row : survey.readable)
        readable.insert({std::stoi(row.columns[0]), std::stoi(row.columns[1]), std::stoi(row.columns[2])});
    const auto unreadable = [&](std::int64_t key) {
        return std::ranges::any_of(
            survey.unreadable, [&](const KeyRange& keys) { return keys.first <= key && key <= keys.last; });
    };

    std::vector<std::int64_t> taken;
    std::set<Month> months;
    std::int64_t lastCopied = 0;
    {
        const Database copy(backup, {schemaOf(Home::Company).version, {&Arhiva1::table()}});
        copy.forEach<Arhiva1>(Query().withDeleted().only("an, luna, coda"), [&](const Arhiva1& row) {
            lastCopied = std::max(lastCopied, row.rowid);
            if (unreadable(row.rowid) && !readable.contains({row.an, row.luna, row.coda})) {
                taken.push_back(row.rowid);
                months.insert(row.month());
            }
        });
    }
    mendFromExtract(db, backup, Arhiva1::table(), survey, taken);

    std::vector<std::string> restored;
    for (const Month month : months)
        restored.push_back(monthText(month) + (isClosed(db, office.soc, month) ? " (luna inchisa)" : ""));
    std::string text = "Eroare reparata\nArhiva avea pagini care nu se mai puteau citi. Randurile care se "
                       "puteau citi au ramas cum erau.";
    const std::string copied = writtenAt(backup);
    text += restored.empty()
                ? cat("\nDin copia din ", copied, " nu a fost nevoie de niciun rand.")
                : cat("\nDin copia din ", copied,
                      " s-au refacut doar randurile pierdute, ale lunilor: ", join(restored, ", "),
                      ". Verificati aceste luni.");
    // Each calculation writes the copy before it rebuilds the working month, whose rows then take the keys
    // that the old ones freed: its rows in the copy are older than the lost ones, whatever their keys.
    if (months.contains(office.month))
        text += cat("\nLuna ", monthText(office.month),
                    " s-a calculat dupa copie: din copie ea are datele de dinainte. Recalculati-o.");
    else if (std::ranges::any_of(survey.unreadable,
                                 [&](const KeyRange& keys) { return keys.last > lastCopied; }))
        text += "\nRandurile scrise dupa copie nu se afla in ea: daca s-au calculat luni de atunci, "
                "recalculati-le.";
    return text;
}

std::optional<Hindrance> backUpOrRestore(const Office& office, const Path& backup, std::string* repaired)
{
    Database& db = office.db();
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
    const std::string text = mendArchive(office, backup);
    if (repaired)
        *repaired = text;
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

std::optional<Hindrance> calcSal(const Office& office, std::string* repaired)
{
    try {
        if (isClosed(office.db(), office.soc, office.month))
            return Hindrance::MonthClosed;
        expectFree(office.db());
        return backUpOrRestore(office, office.companyFolder() / "arhiva.db", repaired);
    } catch (const Busy&) {
        return Hindrance::InUse;
    } catch (const StorageFailure&) {
        return Hindrance::ArchiveDamaged;
    }
}

bool calcSal(const Office& office, Dialogue& user)
{
    std::string repaired;
    const std::optional<Hindrance> hindrance = calcSal(office, &repaired);
    if (!hindrance)
        return true;
    if (hindrance == Hindrance::ArchiveRepaired)
        user.mesaj(repaired, msg::warning);
    else
        mesaje(user, *hindrance);
    if (hindrance == Hindrance::ArchiveRepaired)
        mesaje(user, Hindrance::NoBackup);
    return leavesNoBackup(*hindrance);
}

bool calcSalForContract(const Office& office, Dialogue& user)
{
    std::string repaired;
    const std::optional<Hindrance> hindrance = calcSal(office, &repaired);
    if (hindrance == Hindrance::ArchiveRepaired)
        user.mesaj(repaired, msg::warning);
    if (hindrance)
        mesaje(user, leavesNoBackup(*hindrance) ? Hindrance::NoBackup : *hindrance);
    return !hindrance;
}

} // namespace brv
