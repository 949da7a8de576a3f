#include "reports/lists/contributions_list.h"

#include "payroll/late_indemnity.h"
#include "reports/employer_contributions.h"
#include "reports/lists/list_rows.h"
#include "tables/months.h"

namespace brv {
namespace {

using Share = EmployerContributions::Share;

struct Line {
    const char* label;
    Share share;
};

Number total(const std::vector<Arhiva1>& rows, Fixed<0> Arhiva1::*field)
{
    Number sum;
    for (const Arhiva1& row : rows)
        sum += row.*field;
    return sum;
}

// What the D112 declares as withheld: the wages' levies and those of the indemnity that the state bore.
std::vector<Line> withheld(const std::vector<Arhiva1>& rows)
{
    Number indemnity, pension, health, taxable, tax;
    for (const Arhiva1& row : rows) {
        const LateIndemnity late(row);
        indemnity += late.gross;
        pension += late.pension();
        health += late.health();
        taxable += late.taxable();
        tax += late.tax();
    }
    return {
        {"CAS (pensie)", {total(rows, &Arhiva1::abc) + indemnity, total(rows, &Arhiva1::strei) + pension}},
        {"CASS (sanatate)",
         {total(rows, &Arhiva1::absa) + indemnity, total(rows, &Arhiva1::fdsanimp) + health}},
        {"Somaj", {total(rows, &Arhiva1::abso), total(rows, &Arhiva1::sunu)}},
        {"Impozit pe venit", {total(rows, &Arhiva1::avn) + taxable, total(rows, &Arhiva1::impozit) + tax}},
    };
}

std::vector<Line> owedByEmployer(const Office& office, Month month, const std::vector<Arhiva1>& rows)
{
    const EmployerContributions owed = employerContributions(office, month, rows);
    return {
        {"CAS", owed.pension},
        {"CAS pentru concedii medicale", owed.pensionOnSickPay},
        {"Accidente de munca si boli profesionale", owed.accidents},
        {"Sanatate", owed.health},
        {"Concedii si indemnizatii", owed.sickLeaveFund},
        {"Somaj", owed.unemployment},
        {"Fond de garantare", owed.guaranteeFund},
        {"Comision carnete de munca", owed.workBooks},
        {"Contributia asiguratorie pentru munca (CAM)", owed.workInsurance},
        {"CAS pana la salariul minim", {0, total(rows, &Arhiva1::par_cas)}},
        {"CASS pana la salariul minim", {0, total(rows, &Arhiva1::par_cass)}},
    };
}

void addLines(Report& report, const char* payer, const std::vector<Line>& lines)
{
    for (const auto& [label, share] : lines)
        if (share.amount)
            report.rows.emplace_back()
                .set("platitor", payer)
                .set("denumire", label)
                .set("baza", share.base)
                .set("suma", share.amount);
}

void addCosts(Figures& values, const std::vector<Arhiva1>& rows, const std::vector<Line>& employer)
{
    Number gross, refunded, beside, tickets, contributions;
    for (const Arhiva1& row : rows) {
        gross += row.salbrut;
        refunded += row.sumacmcas + row.banimat + row.maternit + row.cad;
        if (row.month() >= firstD112)
            refunded += row.samfond;
        beside += row.jneconc + row.salnettot + row.sgpn + row.sdiv + row.sumatic1;
        tickets += row.sumatic;
    }
    for (const Line& line : employer)
        contributions += line.share.amount;
    values.set("brut", gross)
        .set("din_fonduri", -refunded)
        .set("alte_drepturi", beside)
        .set("tichete", tickets)
        .set("angajator", contributions)
        .set("cost", gross - refunded + beside + tickets + contributions);
}

} // namespace

Report contributionsList(const Office& office, const ListRequest& request)
{
    const Month month = request.month;
    const auto rows = office.db().select<Arhiva1>(atChosenWorkplace(inMonth(month), request));
    const std::vector<Line> employer = owedByEmployer(office, month, rows);

    Report report = reportFor(office, month < firstD112 ? "statdm" : "statdm11", month);
    report.values.set("denloc", request.allWorkplaces ? "toate locurile de munca" : request.denloc)
        .set("contracte", rows.size())
        .set("costuri", request.extra);
    addLines(report, "Retineri de la angajati", withheld(rows));
    addLines(report, "Contributii ale angajatorului", employer);
    addCosts(report.values, rows, employer);
    return report;
}

} // namespace brv
