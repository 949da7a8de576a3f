#include "reports/labour/unemployment_summary.h"

#include "declarations/employer.h"
#include "platform/text.h"
#include "reports/labour/unemployment_forms.h"
#include "reports/labour/unemployment_persons.h"

#include <set>

namespace brv::labour {
namespace {

void describeAsBefore2004(const Firma& firma, Date declared, Cap2& summary)
{
    summary.nri = zeroFata(summary.luna, 2);
    summary.datai = summary.datal = declared;
    summary.datad = Date::today();
    summary.sup = 1;
    summary.numea = firma.contab;
    nameBanks(summary, firma);
    if (firma.tipangaj) {
        const Employer employer(firma);
        summary.rj = employer.rj;
        summary.rn = employer.rn;
        summary.ra = employer.ra;
    }
}

void describeAsFrom2004(const Firma& firma, Cap2& summary)
{
    summary.loc = firma.localitate;
    summary.str = firma.strada;
    summary.nra = firma.nr;
    summary.bl = firma.bloc;
    summary.sc = firma.scara;
    summary.et = firma.etaj;
    summary.ap = firma.ap;
    summary.sect = Number::leading(firma.sector);
    summary.jud = firma.judet;
    summary.cpost = firma.cod_postal;
    summary.tara = "RO";
    summary.tel = Number::leading(firma.telefon);
    summary.mail = firma.email;
    summary.caen = activityCode(firma, summary.an);
    summary.iban = firma.cont;
    summary.banca = firma.banca;

    const Employer employer(firma);
    summary.numea = employer.signerSurname;
    summary.prea = employer.signerFirstName;
}

void balancePayments(Cap2& summary)
{
    summary.tcin = summary.tcid - summary.tciv;
    summary.tcan = summary.tcad - summary.tcav - summary.ded;
    summary.totd = summary.tcad + summary.tcid - summary.ded;
    summary.totv = summary.tciv + summary.tcav;
    summary.totn = summary.tcan + summary.tcin;
    summary.obl = summary.oblna + summary.oblni + summary.maj + summary.pen;
    summary.totobl = summary.totn + summary.obl;
}

struct SubsidyTotals {
    explicit SubsidyTotals(const Cap2& summary)
    {
        for (const SubsidyScheme& scheme : subsidySchemesOf(summary.month())) {
            setOff += summary.*scheme.recouped;
            refunded += summary.*scheme.refundable;
            anyNegative = anyNegative || summary.*scheme.recouped < 0 || summary.*scheme.refundable < 0;
        }
    }

    Number setOff, refunded;
    bool anyNegative = false;
};

std::optional<std::string> subsidyFault(const Cap2& summary)
{
    if (summary.month() < subsidiesChecked)
        return std::nullopt;
    const SubsidyTotals totals(summary);
    if (totals.anyNegative)
        return "Sumele nu pot fi negative!";
    // From 2011 the amounts belong to the D112, and no contribution is declared here to match them.
    if (summary.an < 2011 && (totals.setOff || totals.refunded) && totals.setOff != summary.tcad)
        return cat("Totalul sumelor de recuperat (prima coloana) trebuie sa fie egala cu contributia "
                   "angajatorului (",
                   summary.tcad, ") !");
    return std::nullopt;
}

void countExemptions(const ArchivedMonth& archive, Cap2& summary)
{
    const auto isExempt = [](const Arhiva1& row) {
        return (row.maj & maj::paymentExemption) && isListedForUnemployment(row);
    };
    summary.ntasca = archive.count(isExempt);
    summary.sca = round(archive.sum(wageFund, isExempt) * archive.rates.somajfirma / 100);
}

void setCivilContractsApart(const ArchivedMonth& archive, Cap2& summary)
{
    summary.tcidacc =
        archive.sum(&Arhiva1::sunu, [](const Arhiva1& row) { return isCivilContract(row) && row.sunu > 0; });
    summary.tcid -= summary.tcidacc;

    std::set<std::string> seen;
    summary.na = archive.count([&](const Arhiva1& row) {
        return isListedForUnemployment(row) && !isCivilContract(row) &&
               (row.cnp.empty() || seen.insert(row.cnp).second);
    });
}

} // namespace

Cap2 unemploymentSummary(const ArchivedMonth& archive, const Decldmt& declared)
{
    const Employer employer(archive.firma);
    Cap2 summary;
    summary.forma = unemploymentForm(archive.month).name;
    summary.an = archive.month.year;
    summary.luna = archive.month.month;
    summary.den = employer.name;
    summary.cf = employer.cf;
    summary.cnpa = employer.cnpa;
    summary.functa = archive.firma.func;
    summary.fs = declared.somaj5baza;
    summary.tcad = declared.somaj5;
    summary.tcid = declared.somaj1;
    if (archive.month < daysDeclared)
        describeAsBefore2004(archive.firma, declared.data, summary);
    else
        describeAsFrom2004(archive.firma, summary);
    return summary;
}

void askPayments(Dialogue& user, std::vector<Cap1>& persons, Cap2& summary)
{
    const bool pays = user.ask("Virati suma datorata ?");
    if (!pays)
        for (Cap1& person : persons)
            person.civ = 0;
    reviewPersons(user, summary.month(), persons);

    for (Cap1& person : persons) {
        person.cin = person.cid - person.civ;
        summary.tciv += person.civ;
    }
    summary.na = persons.size();
    summary.tcav = pays ? summary.tcad : 0;
    user.browse({"Centralizator [ESC pentru iesire]",
                 summary,
                 {editableColumn("nri"),
                  editableColumn("datai"),
                  {"tcad"},
                  editableColumn("tcav"),
                  editableColumn("ded"),
                  editableColumn("oblna"),
                  editableColumn("oblni"),
                  editableColumn("maj"),
                  editableColumn("pen")}});
    balancePayments(summary);
}

void askReliefs(Dialogue& user, Cap2& summary)
{
    const Browse grid("Reduceri si Deduceri [ESC pentru iesire]", summary,
                      unemploymentForm(summary.month()).reliefs);
    user.browse(grid);
    while (const auto fault = subsidyFault(summary)) {
        user.error(*fault);
        user.browse(grid);
    }
}

void copySubsidies(const Sumesom& from, Sumesom& to)
{
    for (const SubsidyScheme& scheme : subsidySchemesOf({to.an, to.luna})) {
        to.*scheme.recouped = from.*scheme.recouped;
        to.*scheme.refundable = from.*scheme.refundable;
    }
}

void totalUp(const ArchivedMonth& archive, Cap2& summary)
{
    const SubsidyTotals subsidies(summary);
    summary.ssrr = subsidies.setOff;
    summary.na = summary.ni;
    if (archive.month < hoursDeclared) {
        summary.cad = summary.tcad;
        summary.rpi = summary.cad - subsidies.setOff + subsidies.refunded;
        return;
    }

    const bool isCooperative = archive.company.coop;
    (isCooperative ? summary.cad2 : summary.cad1) = summary.tcad;
    (isCooperative ? summary.fs2 : summary.fs1) = summary.fs;
    summary.nta = isCooperative ? summary.na : 0;
    if (archive.month >= exemptionsDeclared)
        countExemptions(archive, summary);

    const Number left = summary.tcad - summary.ssrr - summary.sca;
    summary.rp = max(left, 0);
    summary.ri = left == 0 ? subsidies.refunded : 0;
    if (archive.month >= civilContractsApart)
        setCivilContractsApart(archive, summary);
}

} // namespace brv::labour
