#include "declarations/labour/cas_details.h"

#include "declarations/labour/leave_kinds.h"
#include "tables/medical.h"
#include "tables/months.h"

#include <map>
#include <set>

namespace brv::labour {
namespace {

/// The lines of the summary that certificates fill, with the indemnity codes of their time.
const std::map<std::string_view, std::set<int>> indemnityCodes = {
    {"b", {2, 3, 4}}, {"d", {5}}, {"l", {6}}, {"i", {7, 11}}, {"r", {8}},
};

void setLine(Datesup& summary, const LeaveKind& kind, const LeaveTotals& totals)
{
    summary.*kind.cases = totals.cases;
    summary.*kind.amount = totals.amount;
    if (kind.days)
        summary.*kind.days = totals.days;
}

LeaveTotals certified(const std::vector<Concmed>& certificates, const LeaveKind& kind)
{
    const bool employerPaysFirstDays = kind.letters == "b";
    LeaveTotals totals;
    std::set<int> contracts;
    for (const Concmed& certificate : certificates) {
        if (!indemnityCodes.at(kind.letters).contains(certificate.tip))
            continue;
        contracts.insert(certificate.coda);
        totals.days += certificate.zilecas + (employerPaysFirstDays ? Number(certificate.zilefirma) : 0);
        totals.amount += certificate.sumacas;
    }
    totals.cases = contracts.size();
    return totals;
}

LeaveTotals childRaising(const ArchivedMonth& archive)
{
    return {archive.count([](const Arhiva1& row) { return row.zmat != 0; }), archive.sum(&Arhiva1::zmat),
            archive.sum(&Arhiva1::maternit)};
}

LeaveTotals sickLeave(const ArchivedMonth& archive)
{
    const bool countsAllDays = archive.month.year == 2005;
    const auto days = [&](const Arhiva1& row) {
        return row.zcmcas + (countsAllDays ? row.zcmfp + row.zcm : 0);
    };
    return {archive.count([&](const Arhiva1& row) { return days(row) != 0; }), archive.sum(days),
            archive.sum(&Arhiva1::sumacmcas) + archive.sum(&Arhiva1::banimat)};
}

void chargeLeaveBases(const ArchivedMonth& archive, Datesup& summary)
{
    const auto baseOf = [&](std::string_view group) {
        return archive.sum(&Arhiva1::fondcascm, [&](const Arhiva1& row) { return row.gr == group; });
    };
    const Difproc& rates = archive.rates;
    summary.basss = baseOf("1");
    summary.bassd = baseOf("2");
    summary.bassn = baseOf("3");
    summary.casancm = round(
        (summary.basss * rates.cas12 + summary.bassd * rates.cas22 + summary.bassn * rates.cas32) / 100);
    summary.contrcm = round(summary.sumait * rates.prcci / 100);
}

} // namespace

CasDetails::CasDetails(const Office& office, Month month)
    : office(office),
      hold(office.companyFolder(), "detsalcas", "Detaliile CAS sunt folosite de alt utilizator !"),
      archive(office, month)
{
    Transaction tx(office.db());
    summary = leaveDetailsOf(tx, office.soc, month);
    if (!summary.rowid)
        fillFromCertificates();
    for (const LeaveKind& kind : budgetLeave)
        if (month.year > kind.lastYear)
            setLine(summary, kind, {});
    tx.store(summary);
    alignDetails(tx);
    tx.commit();
}

void CasDetails::alignDetails(Transaction& tx)
{
    std::map<int, Detsalcas> stored;
    for (const Detsalcas& detail : tx.select<Detsalcas>(inMonth(archive.month)))
        stored[detail.coda] = detail;

    std::set<int> listed;
    for (const Arhiva1& row : archive.rows) {
        if (!listed.insert(row.coda).second)
            continue;
        contracts.push_back(&row);
        if (auto kept = stored.extract(row.coda))
            details.push_back(kept.mapped());
        else
            tx.store(details.emplace_back(Detsalcas{.coda = row.coda, .luna = row.luna, .an = row.an}));
    }
    for (const auto& [coda, orphan] : stored)
        tx.remove(orphan);
}

void CasDetails::fillFromCertificates()
{
    if (!followsCertificates())
        return;
    const auto certificates = office.db().select<Concmed>(where("luna = ?", archive.month.serial()));
    for (const LeaveKind& kind : budgetLeave) {
        if (kind.letters == "c")
            setLine(summary, kind, childRaising(archive));
        else if (indemnityCodes.contains(kind.letters))
            setLine(summary, kind, certified(certificates, kind));
    }
}

void CasDetails::recalcul()
{
    fillFromCertificates();
    storeSummary();
}

void CasDetails::storeSummary()
{
    Transaction tx(office.db());
    tx.update(summary);
    tx.commit();
}

void CasDetails::storeDetail(int row)
{
    Transaction tx(office.db());
    tx.update(details[row]);
    tx.commit();
}

std::vector<std::string> CasDetails::disagreements() const
{
    std::vector<std::string> lines;
    const auto expect = [&](bool holds, std::string otherwise) {
        if (!holds)
            lines.push_back(std::move(otherwise));
    };

    const LeaveTotals raising = childRaising(archive);
    expect(summary.nrcazc == raising.cases, "Numar cazuri crestere copil eronat.");
    expect(summary.nrppc == raising.days, "Numar zile crestere copil eronat.");
    expect(summary.sumac == raising.amount, "Suma crestere copil eronata.");

    const LeaveTotals declared = leaveTotals(summary, budgetLeave), sick = sickLeave(archive);
    expect(declared.days - summary.nrppc == sick.days, "Numar zile concediu medical eronat.");
    // One person can have been ill more than once.
    expect(declared.cases - summary.nrcazc - summary.nrcazd >= sick.cases,
           "Numar cazuri concediu medical eronat.");
    expect(declared.amount - summary.sumac == sick.amount, "Suma concediu medical eronata.");

    LeaveTotals accidents, deaths;
    for (int i = 0; i < std::ssize(details); ++i) {
        const Detsalcas& detail = details[i];
        const Arhiva1& row = contract(i);
        const std::string name = fullName(row);
        expect(row.zcmcas >= detail.pp_acc + detail.pp_boala, name + " : prea multe zile accidente si boala");
        expect(row.banimat >= detail.sumadeces + detail.suma_facc,
               name + " : prea mare suma deces si accidente de munca");
        expect(!(detail.suma_facc > 0 && detail.pp_acc == 0) && !(detail.suma_facc == 0 && detail.pp_acc > 0),
               name + " : necorelare zile si suma accidente de munca");
        accidents.cases += detail.pp_acc ? 1 : 0;
        accidents.days += detail.pp_acc;
        accidents.amount += detail.suma_facc;
        deaths.cases += detail.sumadeces ? 1 : 0;
        deaths.amount += detail.sumadeces;
    }

    const LeaveTotals fund = leaveTotals(summary, accidentLeave);
    expect(fund.cases == accidents.cases, "Necorelare cazuri fond de accidente.");
    expect(fund.days == accidents.days, "Necorelare zile fond accidente.");
    expect(fund.amount == accidents.amount, "Necorelare sume fond accidente.");
    expect(summary.nrcazd == deaths.cases, "Necorelare cazuri deces.");
    expect(summary.sumad == deaths.amount, "Necorelare sume deces.");
    return lines;
}

void CasDetails::finish()
{
    if (followsCertificates()) {
        const Number uncharged = summary.nrppc * (1 - childRaisingShare(archive.month));
        summary.cass145b = round(archive.healthOnLeave(leaveTotals(summary, budgetLeave).days - uncharged));
        summary.cass145a = round(archive.healthOnLeave(leaveTotals(summary, accidentLeave).days));
    } else {
        summary.cass145b = 0;
        summary.cass145a = round(summary.sumait * archive.rates.sanom / 100);
        if (archive.month >= leaveBasesCharged)
            chargeLeaveBases(archive, summary);
    }
    storeSummary();
}

} // namespace brv::labour
