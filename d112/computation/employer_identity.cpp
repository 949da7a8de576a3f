#include "d112/computation/employer_sections.h"
#include "d112/computation/periods.h"
#include "d112/filing/schema.h"
#include "frame/accident_rate.h"
#include "frame/address.h"
#include "frame/company_of_month.h"
#include "platform/text.h"

namespace brv::d112 {
namespace {

constexpr int workInsuranceCode = 480;

/// What the file states of the employer that no change of the company's data can alter.
void stateTheMonthsOwn(Angajator& row, const MonthData& data)
{
    row.rowid = 0;
    row.dat = data.month < contributionTransfer || data.fiscalVector.contains(workInsuranceCode) ? 1 : 0;
    row.totalplata_a = 0;
}

Declunic root(const Firma& firma, Month month)
{
    const std::string name = trim(firma.contab);
    const std::size_t blank = std::min(name.find(' '), name.size());
    return {.luna_r = month.month,
            .an_r = month.year,
            .nume_declar = name.substr(0, blank),
            .prenume_declar = trim(name.substr(blank)),
            .functie_declar = firma.func};
}

Angajator employer(const MonthData& data)
{
    const Firma& firma = data.firma;
    const bool from2018 = data.month >= contributionTransfer;
    const std::string fiscalAddress = trim(firma.adresafisc);
    Angajator row;
    row.cif = Number::leading(firma.codfisc);
    row.rgcom = firma.nrreg;
    row.caen = firma.caennou;
    row.den = firma.den;
    row.adrsoc = genAdresa(firma);
    row.adrfisc = fiscalAddress.empty() ? row.adrsoc : fiscalAddress;
    row.telsoc = row.telfisc = firma.telefon;
    row.mailsoc = row.mailfisc = firma.email;
    row.casaang = firma.casa_san;
    row.trisc = data.accidentPercent;
    stateTheMonthsOwn(row, data);
    row.cifaf1 = firma.cifaf1;
    row.cifaf2 = firma.cifaf2;
    row.pond1 = firma.pond1;
    row.bifa_cam = firma.bifa_cam;
    row.cifaf1_a = firma.cifaf1_a;
    row.cifaf2_a = firma.cifaf2_a;
    row.pond1_a = firma.pond1_a;
    row.caenc = firma.caenc;
    row.bifa_agcon = from2018 ? firma.bifa_agcon : 0;
    return row;
}

/// Fills what the month's form requires and the kept row lacks from the row of today's data.
template <TableRow R>
void fillGaps(R& kept, const R& today, const MonthSchema& schema)
{
    for (const MonthSchema::Gap& gap : schema.gaps(kept)) {
        const Field& field = R::table().field(gap.field);
        field.set(&kept, field.get(&today));
    }
}

/// Writes into what the month declared the fields whose value the change of the company's data moved.
template <TableRow R>
void takeWhatChanged(R& declared, const R& before, const R& after)
{
    for (const Field& field : R::table().fields)
        if (field.get(&before) != field.get(&after))
            field.set(&declared, field.get(&after));
}

} // namespace

void correctDeclaredIdentity(Transaction& tx, const Office& office, const Firma& before, const Firma& after)
{
    const Month month = office.month;
    auto declaredRoot = tx.first<Declunic>(ofMonth(month));
    auto declaredEmployer = tx.first<Angajator>(ofMonth(month));
    // The latest month too: its rows were built when it was calculated, and once a later month is
    // calculated or the working month moves on they are what it declares, the correction included.
    if (!declaredRoot || !declaredEmployer)
        return;

    MonthData was;
    was.month = month;
    was.firma = before;
    MonthData is = was;
    is.firma = after;
    // The rate goes with the activity: a corrected code takes its own, or none where the list gives it
    // none, so that the declaration is not written with the rate of the code it no longer names.
    if (month < contributionTransfer) {
        was.accidentPercent = procCaen(tx, month.year, {}, before.caennou, month.month);
        is.accidentPercent = procCaen(tx, month.year, {}, after.caennou, month.month);
    }
    takeWhatChanged(*declaredRoot, root(before, month), root(after, month));
    takeWhatChanged(*declaredEmployer, employer(was), employer(is));
    tx.update(*declaredRoot);
    tx.update(*declaredEmployer);
}

Number declaredAccidentPercent(const Reader& db, Month month, const Angajator& employer)
{
    // The rate is the law's for the month's activity: a list put in place since gives it.
    const Number rate = procCaen(db, month.year, {}, employer.caen, month.month);
    return rate != 0 ? rate : Number(employer.trisc);
}

void keepDeclaredIdentity(const Reader& db, const Office& office, MonthData& data)
{
    const Month month = data.month;
    const auto declaredRoot = db.first<Declunic>(ofMonth(month));
    const auto declaredEmployer = db.first<Angajator>(ofMonth(month));
    if (!declaredRoot || !declaredEmployer || isCompanysLatestMonth(db, office, month))
        return;

    // The fiscal vector is the company's of today: an obligation that the month declared stays
    // declared after it is struck off for the months to come, and one added since is taken.
    for (const AngajatorA& obligation : db.select<AngajatorA>(ofMonth(month)))
        data.fiscalVector.insert(obligation.a_codoblig);

    MonthData::Identity kept{*declaredRoot, *declaredEmployer};
    const MonthSchema schema(db, month);
    fillGaps(kept.root, root(data.firma, month), schema);
    fillGaps(kept.employer, employer(data), schema);
    kept.root.rowid = 0;
    kept.root.d_rec = kept.root.tip_rec = 0;
    stateTheMonthsOwn(kept.employer, data);

    // The sections of the persons read the same company as the employer's.
    Firma& firma = data.firma;
    firma.casa_san = kept.employer.casaang;
    firma.caennou = kept.employer.caen;
    firma.caenc = kept.employer.caenc;
    firma.bifa_cam = kept.employer.bifa_cam;
    if (month >= contributionTransfer)
        firma.bifa_agcon = kept.employer.bifa_agcon;
    if (month < contributionTransfer)
        kept.employer.trisc = declaredAccidentPercent(db, month, kept.employer);
    data.accidentPercent = kept.employer.trisc;
    data.declared = kept;
}

void addIdentity(Declaration& declaration, const MonthData& data)
{
    if (data.declared) {
        declaration.declunic = data.declared->root;
        declaration.angajator = data.declared->employer;
        return;
    }
    declaration.declunic = root(data.firma, data.month);
    declaration.angajator = employer(data);
}

} // namespace brv::d112
