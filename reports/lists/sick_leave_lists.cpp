#include "reports/lists/sick_leave_lists.h"

#include "inputs/medical/indemnity_codes.h"
#include "platform/text.h"
#include "reports/employer_contributions.h"
#include "reports/lists/list_rows.h"
#include "reports/lists/obligations.h"
#include "tables/calendar.h"
#include "tables/medical.h"
#include "tables/months.h"
#include "tables/periods.h"

namespace brv {
namespace {

Query certificatesIn(const ListRequest& request)
{
    return where("luna BETWEEN ? AND ? AND tipr <> 'S'", request.month.serial(), request.lastMonth.serial())
        .orderBy("luna, data");
}

/// A range that reaches past the denomination is printed in new lei throughout.
Number inLeiOfRange(const Number& amount, Month month, const ListRequest& request)
{
    return request.lastMonth < denomination ? amount : round(inNewLei(amount, month));
}

Figures certificateRow(const Concmed& certificate, const ListRequest& request)
{
    const Month month = Month::fromSerial(certificate.luna);
    return Figures(certificate)
        .set("indemnizatie", zeroFata(certificate.tip, 2))
        .set("sumafirma", inLeiOfRange(certificate.sumafirma, month, request))
        .set("sumacas", inLeiOfRange(certificate.sumacas, month, request));
}

/// Codes 2 to 4 are borne by the work-accident fund (Legea 346/2002), not by the health fund. The
/// codes before 2006 had none of their own, and their code 2 is ordinary illness.
bool isWorkAccident(const Concmed& certificate)
{
    return Month::fromSerial(certificate.luna) >= medical::presentCodesFrom && certificate.tip >= 2 &&
           certificate.tip <= 4;
}

} // namespace

void printSickLeaveHistory(ListRun& run)
{
    const Reader& db = run.office.db();
    const ListRequest& request = run.request;
    const Query ofPerson = where("coda = ?", request.coda);
    Report report = reportFor(run.office, "sitcm", request.month, request.lastMonth);
    report.values.with(db.first<Arhiva1>(ofPerson.orderBy("an desc, luna desc")).value_or(Arhiva1()),
                       "angajat");

    const Query months = inMonths(request.month, request.lastMonth).where("coda = ?", request.coda);
    const MonthNames names(db);
    for (const Arhiva1& row : db.select<Arhiva1>(months.orderBy("an, luna"))) {
        const Number employerDays = row.zcmfp + row.zcmambp, fundDays = row.zcmcas + row.zcmamf;
        const Number employerPay = inLeiOfRange(row.sumacm10 + row.samfirma, row.month(), request);
        const Number fundPay = inLeiOfRange(row.sumacmcas + row.banimat + row.samfond, row.month(), request);
        if (employerDays || fundDays || row.zcm || employerPay || fundPay)
            report.rows.emplace_back(row)
                .set("luna_text", names.of(row.month()))
                .set("zile_firma", employerDays)
                .set("zile_fond", fundDays)
                .set("suma_firma", employerPay)
                .set("suma_fond", fundPay)
                .set("total", employerPay + fundPay);
    }

    std::vector<Figures> certificates;
    for (const Concmed& certificate :
         db.select<Concmed>(certificatesIn(request).where("coda = ?", request.coda)))
        certificates.push_back(certificateRow(certificate, request));
    report.values.list("certificate", std::move(certificates));
    run.print(std::move(report));
}

void printSickPayClaim(ListRun& run)
{
    const Reader& db = run.office.db();
    const ListRequest& request = run.request;
    std::multimap<int, Concmed> byContract;
    for (const Concmed& certificate : db.select<Concmed>(certificatesIn(request)))
        if (!isWorkAccident(certificate))
            byContract.emplace(certificate.coda, certificate);

    const bool setsOffContribution = run.office.month < contributionTransfer;
    Report claim = reportFor(run.office, setsOffContribution ? "cererecm" : "cererecm1", request.month,
                             request.lastMonth);
    Number paidForTheFund;
    const Query everybody = orderBy("nume, prenume").withDeleted().only("coda, nume, prenume, cnp");
    for (const Sal& person : db.select<Sal>(everybody)) {
        for (auto [entry, end] = byContract.equal_range(person.coda); entry != end; ++entry) {
            const Concmed& certificate = entry->second;
            claim.rows.push_back(certificateRow(certificate, request).with(person, "angajat"));
            paidForTheFund += claim.rows.back().find("sumacas")->number();
        }
    }

    const Number contribution =
        setsOffContribution
            ? obligationsOf(run.office, {request.month, request.lastMonth})[sickLeaveFundCode].due
            : 0;
    claim.values.set("indemnizatii", paidForTheFund)
        .set("contributie", contribution)
        .set("solicitat", max(paidForTheFund - contribution, 0));
    run.print(claim);
    run.print(inLayout(claim, "centrcm18"));
}

} // namespace brv
