#include "inputs/medical/reporting.h"

#include "frame/codes.h"
#include "frame/export_files.h"
#include "inputs/medical/certificates.h"
#include "platform/formats/dbase.h"
#include "platform/text.h"
#include "tables/arhiva.h"
#include "tables/months.h"

#include <algorithm>
#include <set>

namespace brv::medical {
namespace {

// The health houses take reports of the certificates granted from this month on.
constexpr Month reportedFrom = {2010, 5};

using Holders = std::map<Month, std::map<int, HeldCertificate>>;

/// By month, the holders of those calculated in it: a personal code and a name for each contract.
/// The months between the first and the last certificate are read at once.
Holders holdersIn(const Reader& db, const std::vector<Concmed>& certificates)
{
    std::set<Month> months;
    for (const Concmed& certificate : certificates)
        if (!certificate.data.empty())
            months.insert(certificate.data.yearMonth());
    Holders holders;
    if (months.empty())
        return holders;
    const Query query = inMonths(*months.begin(), *months.rbegin())
                            .where("coda IN (SELECT coda FROM concmed)")
                            .only("an, luna, coda, nume, prenume, cnp");
    db.forEach<Arhiva1>(query, [&](const Arhiva1& row) {
        if (months.contains(row.month()))
            holders[row.month()].emplace(row.coda, HeldCertificate{{}, fullName(row), row.cnp});
    });
    return holders;
}

std::vector<HeldCertificate> withHolders(const Reader& db, const Query& certificates)
{
    const auto held = db.select<Concmed>(certificates.orderBy("data2, serie, numar"));
    Holders holders = holdersIn(db, held);
    std::vector<HeldCertificate> rows;
    for (const Concmed& certificate : held) {
        const auto& ofMonth = holders[certificate.data.yearMonth()];
        if (const auto holder = ofMonth.find(certificate.coda); holder != ofMonth.end())
            rows.emplace_back(holder->second).certificate = certificate;
    }
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return collate(a.nume, b.nume) < 0; });
    return rows;
}

DbaseTable reportTable(const Firma& firma, Date day, const std::vector<HeldCertificate>& rows)
{
    using enum Kind;
    DbaseTable table{{
        {"CUI", Text, 13},
        {"DEN", Text, 60},
        {"DATARAP", Date},
        {"CNP", Text, 13},
        {"NUME", Text, 60},
        {"SERIE", Text, 10},
        {"NUMAR", Text, 15},
        {"DATAAC", Date},
        {"DATAINC", Date},
        {"DATASF", Date},
        {"PARAFA", Text, 10},
        {"MEDIC", Text, 60},
        {"CUISAN", Text, 13},
        {"DENSAN", Text, 60},
        {"COD", Text, 2},
        {"INTERNARE", Flag},
    }};
    for (const auto& [c, nume, cnp] : rows)
        table.rows.push_back({firma.codfisc, firma.den, day, cnp, nume, c.serie, c.numar, c.data2, c.data,
                              c.data3, c.parafa, c.numemedic, c.cuisan, c.densan, zeroFata(c.tip, 2),
                              c.internare});
    return table;
}

bool copyToExportFolder(const Office& office, Dialogue& user, const std::string& name,
                        const DbaseTable& table)
{
    try {
        // Never committed: the working file goes away whatever happens.
        const PendingFile working(office.folder / name);
        writeDbase(working.path(), table);
        return copyFis(user, working.path(), name, office.dirdisc);
    } catch (const WriteFailure&) {
        return false;
    }
}

void removeEntries(Database& db, const Query& query)
{
    Transaction tx(db);
    tx.remove<Declcm>(query);
    tx.commit();
}

} // namespace

std::vector<Month> monthsWithCertificates(const Reader& db)
{
    std::vector<Month> months;
    for (const int serial : codesIn(db, Concmed::table(), "luna", orderBy("luna")))
        months.push_back(Month::fromSerial(serial));
    return months;
}

void markMonth(Database& db, Month month, bool rectifying)
{
    Transaction tx(db);
    tx.set<Concmed>({{"tipr", rectifying ? "M" : ""}}, where("luna = ?", month.serial()));
    tx.commit();
}

std::vector<Date> reportDates(const Reader& db)
{
    std::vector<Date> days;
    for (const auto& row : db.distinct(Declcm::table(), "zi", orderBy("zi desc")))
        days.push_back(row.front().date());
    return days;
}

std::vector<HeldCertificate> unreported(const Reader& db)
{
    return withHolders(db, where("data2 >= ? AND cod NOT IN (SELECT cod FROM declcm)", reportedFrom.first()));
}

std::vector<HeldCertificate> reportedOn(const Reader& db, Date day)
{
    return withHolders(db, where("cod IN (SELECT cod FROM declcm WHERE zi = ?)", day));
}

void addToReport(Database& db, Date day, const std::vector<HeldCertificate>& certificates)
{
    Transaction tx(db);
    // A certificate is reported once, on whichever day first took it.
    const std::vector<int> codes = codesIn(tx, Declcm::table(), "cod", {});
    std::set<int> reported(codes.begin(), codes.end());
    for (const HeldCertificate& row : certificates)
        if (reported.insert(row.certificate.cod).second)
            tx.insert(Declcm{day, row.certificate.cod});
    tx.commit();
}

void removeFromReport(Database& db, Date day, int cod)
{
    removeEntries(db, where("zi = ? AND cod = ?", day, cod));
}

void removeReport(Database& db, Date day)
{
    removeEntries(db, where("zi = ?", day));
}

Report reportList(const Reader& db, Date day)
{
    Report report{"rapcm"};
    report.values.set("zi", day);
    for (const auto& [certificate, nume, cnp] : reportedOn(db, day))
        report.rows.emplace_back(certificate)
            .set("nume", nume)
            .set("cnp", cnp)
            .set("tip", zeroFata(certificate.tip, 2));
    return report;
}

void exportReport(const Office& office, Dialogue& user, Date day)
{
    const Firma firma = office.firma();
    const std::string name = safeName(cat("CM_", trim(firma.codfisc), ".dbf"));
    if (!copyToExportFolder(office, user, name, reportTable(firma, day, reportedOn(office.db(), day))))
        throw Refusal("Fisierul nu a putut fi copiat !");
}

} // namespace brv::medical
