#include "d112/computation/arithmetic.h"
#include "frame/export_files.h"
#include "frame/pages.h"
#include "payroll/late_indemnity.h"
#include "reports/costs/cost_centres.h"
#include "reports/employer_contributions.h"
#include "reports/lists/list_rows.h"
#include "reports/lists/pay_figures.h"
#include "tables/labour_work.h"
#include "tables/months.h"
#include "tables/periods.h"

#include <set>

namespace brv {
namespace {

using d112::percentOf;
using html::Cell;
using Rows = std::vector<Arhiva1>;
using Row = const Arhiva1&;

/// Without a label it leaves its place blank.
struct Entry {
    std::string label;
    Number total;
};

using Entries = std::vector<Entry>;

/// Sums fields of the rows, or functions of a row.
struct Totals {
    template <typename... Quantity>
    Number operator()(Quantity... quantity) const
    {
        return (d112::sum(rows, quantity) + ...);
    }

    const Rows& rows;
};

Number hoursWorked(const Office& office, const Totals& sum)
{
    if (office.pontaj != 2)
        return sum(&Sal::oel, &Sal::oreg);
    const ArchivedWorkplaces workplaces(office.db());
    return sum(&Sal::oel, &Sal::oreg, &Sal::osup100, [&](Row row) {
        return d112::when(row.sfidelit == 1 || workplaces[row.locm].fel_loc != "M", row.osup50);
    });
}

Entries timesheet(const Office& office, const Totals& sum)
{
    return {
        {"Numar salariati", sum.rows.size()},
        {"Ore lucrate", hoursWorked(office, sum)},
        {"Ore suplimentare", sum(&Sal::osup50, &Sal::osup100)},
        {"Ore noapte", sum(&Sal::ono, &Sal::ono2)},
        {"Zile CO", sum(&Sal::zco)},
        {"Zile CFS", sum(&Sal::zcfs)},
        {office.orenem ? "Ore nemotivate" : "Zile nemotivate", sum(&Sal::znem)},
        {office.oreinv ? "Ore invoiri" : "Zile invoiri", sum(&Sal::zinv)},
        {"Zile concediu crestere copil", sum(&Sal::zmat)},
        {"Zile CM firma", sum(&Sal::zcm, &Sal::zcmfp)},
        {"Zile CM FNUASS", sum(&Sal::zcmcas)},
        {"Zile somaj tehnic", sum(&Sal::zgol, &Sal::zilegpn)},
        {"Zile spor", sum(&Sal::zilesp)},
        {"Zile evenimente", sum(&Sal::dzev)},
        {"Zile donari", sum(&Sal::dzdon)},
        {"Ore noxe", sum(&Sal::donox)},
        {"Ore cond. grele", sum(&Sal::docg)},
    };
}

Number efficiencyBonus(Row row)
{
    return percentOf(row.stoel, row.minreg);
}

// The indemnity of idle days that the state bore is paid through the pay sheet and withheld from
// beside the wage (OUG 30/2020 art. XI): the page's gross, levies and net hold it, as the pay sheet's
// do, so that the gross less what was withheld is the net printed.
Number lateGross(Row row)
{
    return LateIndemnity(row).gross;
}
Number latePension(Row row)
{
    return LateIndemnity(row).pension();
}
Number lateHealth(Row row)
{
    return LateIndemnity(row).health();
}
Number lateTaxable(Row row)
{
    return LateIndemnity(row).taxable();
}
Number lateTax(Row row)
{
    return LateIndemnity(row).tax();
}

// The first of them stand beside the hours and days that they pay for.
Entries amounts(const Settings& company, const Totals& sum)
{
    return {
        {"Salar de incadrare", sum(&Sal::retrib)},
        {"Salariu realizat", sum(&Sal::stoel, &Sal::soreg)},
        {"Spor ore suplimentare", sum(&Sal::sumasup50, &Sal::sumasup100)},
        {"Spor noapte", sum(&Sal::snop)},
        {"CO", sum(&Sal::co)},
        {},
        {},
        {},
        {},
        {"CM firma", sum(&Sal::sumacm10)},
        {"CM FNUASS", sum(&Sal::banimat, &Sal::sumacmcas)},
        {"Somaj tehnic", sum(&Sal::sgpn)},
        {"Spor special", sum(&Sal::sporz)},
        {"Spor evenimente", sum(&Arhiva1::dsev)},
        {"Spor donari", sum(&Arhiva1::dsdon)},
        {"Spor noxe", sum(&Arhiva1::dsnox)},
        {"Spor cond. grele", sum(&Arhiva1::dscg)},
        {"Premii", sum(&Sal::premii)},
        {"Compensari", sum(&Sal::compens)},
        {"Diferente salar", sum(&Sal::difsal)},
        {"Diferente spor", sum(&Sal::difspor)},
        {"Spor impozabil", sum(&Sal::salnettot)},
        {"Spor net", sum(&Sal::sdiv)},
        {"Indemnizatii CA", sum(&Sal::salnetoel)},
        {"Spor vechime", sum(&Sal::svec)},
        {"Spor fidelitate", sum(&Sal::fidelitate)},
        {"Spor randament", company.pontaj == 6 ? sum(efficiencyBonus) : 0_lei},
        {"Alte sporuri", sum(&Sal::altes)},
        {"Premiu pensionare", sum(&Sal::dspens)},
        {"Salarii compensatorii", sum(&Sal::dscom)},
        {"CO neefectuat", sum(&Sal::dscon)},
        {"Penalizari", sum(&Sal::dspen)},
        {"Tichete masa", sum(&Sal::sumatic) - sum(&Sal::evatic)},
        {"Alte tichete", sum(&Sal::evatic)},
        {"Pensii facultative", sum(&Sal::fpenf)},
        {"Prime brute aferente primelor nete", sum(&Arhiva1::dspb)},
        {"Sporuri permanente", sum(&Arhiva1::dsper)},
        {"Diferente diurne (brut)", sum(&Arhiva1::isddb)},
        {"Somaj tehnic suportat de stat", sum(lateGross)},
        {"Salar brut", sum(&Sal::salbrut, lateGross) - sum(&Sal::salnetoel)},
        // What was withheld: the employer's top-ups to the minimum bases are his own cost.
        {"CAS", sum(&Sal::strei, latePension)},
        {"Somaj", sum(&Sal::sunu)},
        {"Sanatate", sum(&Sal::fdsanimp, lateHealth)},
        {"Venit net", sum(&Sal::tcimp, lateTaxable)},
        {"Deduceri", sum(&Sal::deducere)},
        {"Baza impozit", sum(taxableBase, lateTaxable)},
        {"Impozit", sum(&Sal::impozit, lateTax)},
        {"Salar net", sum(netWithIndemnity)},
        {"Avans", sum(&Sal::avans)},
        {"Rate", sum(&Sal::rate)},
        {"Popriri", sum(&Sal::popriri)},
        {"CO lichidat", sum(&Sal::col)},
        {"Premii retinute", sum(&Sal::premiir)},
        {"CAR", sum(&Sal::car)},
        {"Parti sociale", sum(&Sal::parti)},
        {"Chirii", sum(&Sal::chirii)},
        {"Garantii", sum(&Sal::garantii)},
        {"Sindicat", sum(&Sal::dif)},
        {"Prime nete platite", sum(&Sal::espnp)},
        {"Pensie alimentara", sum(&Sal::drpa)},
        {"Echipamente", sum(&Sal::dech)},
        {"Telefoane", sum(&Sal::drtel)},
        {"Asigurari locuinte", sum(&Sal::dras)},
        {"Alte asigurari", sum(&Sal::dras2)},
        {"Diferente diurne", sum(&Sal::isddn)},
        {"Alte retineri", sum(&Sal::alter)},
        {"Rest de plata", sum(&Sal::restpl)},
    };
}

/// What the employer paid out for the funds, and keeps back from their contributions.
struct PaidForFunds {
    Number deathAid, accidentLeave;
};

PaidForFunds paidForFunds(const Reader& db, Month month, const Rows& rows)
{
    if (month >= firstD112)
        return {d112::sum(rows, &Sal::cad), 0};
    std::set<int> contracts;
    for (Row row : rows)
        contracts.insert(row.coda);
    PaidForFunds paid;
    for (const Detsalcas& details : db.select<Detsalcas>(inMonth(month)))
        if (contracts.contains(details.coda)) {
            paid.deathAid += details.sumadeces;
            paid.accidentLeave += details.suma_facc;
        }
    return paid;
}

Entries employer(const Office& office, Month month, const Rows& rows)
{
    const Reader& db = office.db();
    const EmployerContributions owed = employerContributions(office, month, rows);
    const PaidForFunds paid = paidForFunds(db, month, rows);
    const auto rates = periodOf<Difproc>(db, month);
    const Number healthOnAccidentLeave =
        percentOf(paid.accidentLeave, rates.sanom) + percentOf(paid.accidentLeave, rates.prcci);
    // From 2018 the employer pays the employee's contributions on what a part-time wage lacks of the
    // minimum wage; the calculation keeps them on the employee's row.
    const Number pensionTopUp = d112::sum(rows, &Arhiva1::par_cas),
                 healthTopUp = d112::sum(rows, &Arhiva1::par_cass);
    const Number total = owed.pension.amount + owed.pensionOnSickPay.amount + owed.accidents.amount +
                         owed.unemployment.amount + owed.guaranteeFund.amount + owed.health.amount +
                         owed.sickLeaveFund.amount + owed.workBooks.amount + owed.workInsurance.amount +
                         pensionTopUp + healthTopUp;
    return {
        {"Contributie CAS", owed.pension.amount},
        {"CAS datorat pentru CM", owed.pensionOnSickPay.amount},
        {"Ajutor deces", paid.deathAid},
        {"Total CAS angajator", owed.pension.amount + owed.pensionOnSickPay.amount - paid.deathAid},
        {},
        {"Contributie fond accidente de munca", owed.accidents.amount},
        {"CM platit din fond accidente", paid.accidentLeave},
        {"Contributie pentru sanatate", healthOnAccidentLeave},
        {"Total contributie accidente de munca",
         owed.accidents.amount - paid.accidentLeave - healthOnAccidentLeave},
        {},
        {"Contributie somaj", owed.unemployment.amount},
        {"Contributie fond garantare", owed.guaranteeFund.amount},
        {},
        {"Contributie sanatate", owed.health.amount},
        {},
        {"Contributie concedii si indemnizatii", owed.sickLeaveFund.amount},
        {},
        {"Contributie carnete de munca", owed.workBooks.amount},
        {},
        {"Contributie asiguratorie de munca", owed.workInsurance.amount},
        {"CAS diferenta pana la baza minima", pensionTopUp},
        {"CASS diferenta pana la baza minima", healthTopUp},
        {},
        {"Total contributii angajator", total},
    };
}

void addEntry(html::Cells& cells, const Entries& group, std::size_t line)
{
    if (!cells.empty())
        cells.push_back(Cell().borderless());
    if (line >= group.size())
        cells.insert(cells.end(), 2, Cell().borderless());
    else if (group[line].label.empty())
        cells.insert(cells.end(), 2, Cell());
    else
        cells.insert(cells.end(), {Cell(group[line].label), Cell(round(group[line].total))});
}

} // namespace

void showCostPage(const Office& office, Dialogue& user, const CostSelection& selection)
{
    const Reader& db = office.db();
    const auto rows = rowsOfCentres(db, selection);
    if (!rows)
        return;
    const Entries groups[] = {timesheet(office, {*rows}), amounts(office, {*rows}),
                              employer(office, selection.month, *rows)};

    const std::string title = "Situatie Costuri " + monthLabel(db, selection.month);
    const Cell gap = Cell().borderless();
    html::Page page(title, html::Paper::Portrait, "td { white-space: nowrap; }\n.large { padding: 8px; }\n");
    page.table({0, 7, 1, 0, 10, 1, 0, 10});
    page.headings({Cell(title).across(8).large().borderless()});
    page.headings({Cell("Pontaj").across(2), gap, Cell("Sume").across(2), gap, Cell("Angajator").across(2)});
    for (std::size_t line = 0; line < groups[1].size(); ++line) {
        html::Cells cells;
        for (const Entries& group : groups)
            addEntry(cells, group, line);
        page.row(cells);
    }
    showPage(user, page, exportedFile(office, "costuri", selection.month, ".html"));
}

} // namespace brv
