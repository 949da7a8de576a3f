#include "reports/labour/pension_summary.h"

#include "declarations/employer.h"
#include "declarations/labour/leave_kinds.h"
#include "platform/text.h"

namespace brv::labour {
namespace {

constexpr std::pair<AnnexKind, std::string_view> kindMarks[] = {{AnnexKind::TechnicalUnemployment, "*"},
                                                                {AnnexKind::CivilContracts, "$"}};

AnexaTotal identityOf(const Firma& firma, Month month, AnnexKind kind, Date declared)
{
    const Employer employer(firma);
    AnexaTotal summary = {
        .an = month.year,
        .ln = month.month,
        .cf = employer.cf,
        .cnpa = employer.cnpa,
        .den = employer.name,
        .rj = employer.rj,
        .rn = employer.rn,
        .ra = employer.ra,
        .dczz = declared.day(),
        .dcll = declared.month(),
        .dcaa = declared.year(),
        .a_loca = firma.localitate,
        .a_str = firma.strada,
        .a_nr = firma.nr,
        .a_bl = firma.bloc,
        .a_sc = firma.scara,
        .a_et = firma.etaj,
        .a_ap = firma.ap,
        .telefon = Number::leading(firma.telefon),
        .a_jud = zeroFata(firma.codjud, 3),
        .a_sect = Number::leading(firma.sector),
        .codcaen = activityCode(firma, month.year),
        .e_mail = firma.email,
    };
    nameBanks(summary, firma);
    for (const auto& [marked, mark] : kindMarks)
        if (kind == marked)
            summary.rj.replace(0, left(summary.rj, 1).size(), mark);
    return summary;
}

void copyLeave(const Datesup& leave, AnexaTotal& summary)
{
    for (const Field& field : Datesup::table().fields)
        if (field.name.starts_with("nrcaz") || field.name.starts_with("nrpp") ||
            field.name.starts_with("suma"))
            AnexaTotal::table().field(field.name).set(&summary, field.get(&leave));
    summary.tsumait = leave.sumait;
    summary.tsumatt = leave.sumatt;
    summary.tsumart = leave.sumart;
    summary.tsumacc = leave.sumacc;
    summary.cass145 = leave.cass145b;
    summary.cass145a = leave.cass145a;
    summary.tpp = leaveTotals(leave, budgetLeave).days;
    if (summary.month() <= Month{2006, 5})
        summary.tppa = leaveTotals(leave, accidentLeave).days;
    if (summary.month() >= leaveBasesCharged) {
        summary.tbass_n = leave.bassn;
        summary.tbass_d = leave.bassd;
        summary.tbass_s = leave.basss;
        summary.tbass = leave.bassn + leave.bassd + leave.basss;
        summary.casan_cm = leave.casancm;
        summary.contr_cm = leave.contrcm;
    }
}

void declareContributions(const Office& office, const Firma& firma, const Decldmt& declared,
                          AnexaTotal& summary)
{
    const Datesup leave = leaveDetailsOf(office.db(), office.soc, summary.month());
    copyLeave(leave, summary);
    summary.nrm = declared.nrsal;
    summary.fs = declared.fondcas;
    summary.fsn = declared.fondcas3;
    summary.fsd = declared.fondcas2;
    summary.fss = declared.fondcas1;
    summary.cass = declared.pensie;
    summary.casan = declared.cas;
    summary.bass = summary.an >= 2006 ? leave.sumad : declared.cmsumas;
    summary.casvir = summary.casan + summary.casan_cm - summary.cass145 - summary.bass;
    if (summary.an < 2004)
        summary.casvir += summary.cass;

    summary.caambp = declared.total;
    if (summary.an >= 2005) {
        summary.pcambp = accidentRate(office.db(), firma, summary.an);
        summary.datorat = leave.rowid ? leave.datorat : 0;
        summary.pfaambp = leaveTotals(leave, accidentLeave).amount;
        summary.fambpv = summary.caambp - summary.pfaambp - summary.cass145a - summary.contr_cm;
    }
}

Number sumOf(const std::vector<Anexa>& persons, const std::function<Number(const Anexa&)>& figure)
{
    Number sum;
    for (const Anexa& person : persons)
        sum += figure(person);
    return sum;
}

} // namespace

AnexaTotal pensionSummary(const Office& office, const ArchivedMonth& archive, AnnexKind kind,
                          const std::vector<Anexa>& persons)
{
    const Decldmt declared = declaredTotalsOf(office.db(), office.soc, archive.month);
    AnexaTotal summary = identityOf(archive.firma, archive.month, kind, declared.data);
    summary.nrf = round(Number(persons.size() + 3) / 6);

    if (kind == AnnexKind::Ordinary) {
        declareContributions(office, archive.firma, declared, summary);
        if (archive.month >= contractsMerged)
            summary.nrm = round(quotientOrZero(sumOf(persons, workedDays), archive.workingDays), 2);
    } else {
        summary.nrm = quotientOrZero(sumOf(persons, &Anexa::nn), archive.workingDays);
        summary.fs = summary.fsn = sumOf(persons, &Anexa::tvn);
        summary.cass = sumOf(persons, &Anexa::casat);
    }
    return summary;
}

AnnexKind kindOf(const AnexaTotal& summary)
{
    for (const auto& [kind, mark] : kindMarks)
        if (summary.rj.starts_with(mark))
            return kind;
    return AnnexKind::Ordinary;
}

} // namespace brv::labour
