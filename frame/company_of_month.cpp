#include "frame/company_of_month.h"

#include "platform/text.h"
#include "tables/arhiva.h"
#include "tables/months.h"

#include <set>

namespace brv {
namespace {

// An address is the month's whole: a part that it left empty (no block, no sector) is not missing.
// Nor is the construction or agriculture activity of a month that had none: a code named since would
// put the month in an exempt sector in which it never was.
bool isEmptyOfItsOwn(std::string_view field)
{
    static const std::set<std::string_view> fields = {"localitate", "siruta",     "judet", "strada", "nr",
                                                      "bloc",       "scara",      "etaj",  "ap",     "sector",
                                                      "cod_postal", "adresafisc", "caenc"};
    return fields.contains(field);
}

bool isLatestMonth(const Reader& db, Month working, Month month)
{
    return month >= working && !db.exists<Arhiva1>(where("an * 12 + luna > ?", month.serial()));
}

Firma ofMonth(const Reader& db, Month working, Month month)
{
    Firma today = db.first<Firma>().value_or(Firma());
    const std::optional<FirmaLuna> kept = db.first<FirmaLuna>(inMonth(month));
    if (!kept || isLatestMonth(db, working, month))
        return today;
    Firma firma = *kept;
    firma.rowid = today.rowid;
    for (const Field& field : Firma::table().fields)
        if (field.kind == Kind::Text && !isEmptyOfItsOwn(field.name) &&
            trim(field.get(&firma).text()).empty())
            field.set(&firma, field.get(&today));
    return firma;
}

/// A month calculated before the months kept their company (in a file of an earlier version) was
/// named by the company as it stood until the first change since: it keeps that, and the change
/// reaches it only as it reaches any other month.
void keepWhereNothingIsKept(Transaction& tx, const Firma& before)
{
    std::set<int> kept;
    for (const auto& month : tx.distinct(FirmaLuna::table(), "an, luna"))
        kept.insert(Month{month[0].toInt(), month[1].toInt()}.serial());
    for (const auto& row : tx.distinct(Arhiva1::table(), "an, luna", Query().withDeleted()))
        if (const Month month = {row[0].toInt(), row[1].toInt()}; !kept.contains(month.serial()))
            tx.insert(keptAs(before, month));
}

} // namespace

FirmaLuna keptAs(const Firma& firma, Month month)
{
    FirmaLuna kept;
    static_cast<Firma&>(kept) = firma;
    kept.rowid = 0;
    kept.an = month.year;
    kept.luna = month.month;
    return kept;
}

bool isCompanysLatestMonth(const Reader& db, const Office& office, Month month)
{
    return isLatestMonth(db, office.month, month);
}

void keepCompanyOfMonth(Transaction& tx, const Office& office)
{
    const Month month = office.month;
    const bool kept = tx.exists<FirmaLuna>(inMonth(month));
    if (kept && !isCompanysLatestMonth(tx, office, month))
        return;
    tx.erase<FirmaLuna>(inMonth(month));
    tx.insert(keptAs(tx.first<Firma>().value_or(Firma()), month));
}

Firma companyOfMonth(const Reader& db, const Office& office, Month month)
{
    return ofMonth(db, office.month, month);
}

Firma companyOfMonth(const Reader& db, const Soc& company, Month month)
{
    return ofMonth(db, {company.an, company.luna}, month);
}

Firma companyOfMonths(const Reader& db, const Office& office, Month first, Month last)
{
    // Months that reach the latest one end with the company of today.
    if (isCompanysLatestMonth(db, office, last))
        return db.first<Firma>().value_or(Firma());
    const std::optional<FirmaLuna> kept = db.first<FirmaLuna>(
        where("an * 12 + luna between ? and ?", first.serial(), last.serial()).orderBy("an DESC, luna DESC"));
    return kept ? companyOfMonth(db, office, {kept->an, kept->luna}) : db.first<Firma>().value_or(Firma());
}

Firma companyOfYear(const Reader& db, const Office& office, int year)
{
    return companyOfMonths(db, office, {year, 1}, {year, 12});
}

void correctCompanyOfMonth(Transaction& tx, const Office& office, const Firma& before, const Firma& after)
{
    keepWhereNothingIsKept(tx, before);
    std::optional<FirmaLuna> kept = tx.first<FirmaLuna>(inMonth(office.month));
    if (!kept)
        return;
    // The latest month, calculated, is named by the company of today until the working month moves
    // on or a later month is calculated: what it kept follows every change until then, or the
    // correction made after its calculation would be lost to it the day it stops being the latest.
    if (isCompanysLatestMonth(tx, office, office.month)) {
        FirmaLuna today = keptAs(after, office.month);
        today.rowid = kept->rowid;
        tx.update(today);
        return;
    }
    Firma& month = *kept;
    for (const Field& field : Firma::table().fields)
        if (field.get(&before) != field.get(&after))
            field.set(&month, field.get(&after));
    tx.update(*kept);
}

} // namespace brv
