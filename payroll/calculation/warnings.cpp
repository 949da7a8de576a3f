#include "payroll/calculation/warnings.h"

#include "platform/text.h"

#include <algorithm>

namespace brv::calculation {
namespace {

/// A part of the minimum wage is free of tax only while the whole gross stays below a limit.
/// OUG 89/2025 grants the 200 lei from July to December 2026.
struct TaxFreeAmount {
    MonthRange months;
    Number wage, mostGross, amount;
};

constexpr TaxFreeAmount taxFreeAmounts[] = {
    {{{2026, 1}, {2026, 6}}, 4050_lei, 4300_lei, 300_lei},
    {{{2026, 7}, {2026, 12}}, 4325_lei, 4600_lei, 200_lei},
};

bool hasEmptyTimesheet(const Sal& row, const Locm& workplace)
{
    const Number time = row.oel + row.osup50 + row.osup100 + row.ono + row.zco + row.zcmfp + row.zcmcas +
                        row.zcm + row.zinv + row.zgol + row.zcop12 + row.zcop37 + row.zcop39 + row.znem +
                        row.zmat + row.zcfs + row.zsussom + row.zcmambp + row.zilegpn + row.zcmamf + row.gdet;
    return time <= 0 && (row.oreg <= 0 || workplace.fel_calc == "I") && !row.dscom && !row.jneconc;
}

const char* headingOf(Warnings::Kind kind)
{
    switch (kind) {
    case Warnings::EmptyTimesheet: return "Angajati fara pontaj";
    case Warnings::NothingToCompute: return "Nimic de calculat";
    case Warnings::NoNorm: return "Norma de ore este 0";
    case Warnings::NoHealthHouse: return "Angajati fara casa de sanatate";
    case Warnings::TaxFreeAmountNotDue: return "Suma neimpozabila necuvenita";
    case Warnings::NetNotReached: return "Netul cerut nu a putut fi obtinut";
    }
    return "";
}

} // namespace

void Warnings::introduCaz(Kind kind, const Sal& row, const Locm& workplace, std::string explanation)
{
    entries.push_back(
        {kind, row.locm, row.nume, row.prenume, row.functia, workplace.denloc, std::move(explanation)});
}

void Warnings::review(const Sal& row, const Locm& workplace, Month month)
{
    if (hasEmptyTimesheet(row, workplace))
        introduCaz(EmptyTimesheet, row, workplace, "Pontaj gol!");
    if (row.imp_co == 0)
        introduCaz(NoHealthHouse, row, workplace, "Casa de sanatate necompletata!");
    for (const TaxFreeAmount& rule : taxFreeAmounts)
        if (rule.months.contains(month) && row.retrib == rule.wage && row.salbrut > rule.mostGross &&
            row.cad2 > 0)
            introduCaz(TaxFreeAmountNotDue, row, workplace,
                       cat("Nu are dreptul la ", rule.amount, " lei suma neimpozabila!"));
}

Report Warnings::nepont() const
{
    std::vector<Entry> ordered = entries;
    std::ranges::stable_sort(ordered, [](const Entry& a, const Entry& b) {
        if (a.kind != b.kind || a.locm != b.locm)
            return std::pair(a.kind, a.locm) < std::pair(b.kind, b.locm);
        const int bySurname = collate(a.nume, b.nume);
        return (bySurname ? bySurname : collate(a.prenume, b.prenume)) < 0;
    });

    Report report{"nepont"};
    for (const Entry& entry : ordered)
        report.rows.emplace_back()
            .set("tip", int(entry.kind))
            .set("tip_nume", headingOf(entry.kind))
            .set("tip_explic", entry.explanation)
            .set("locm", entry.locm)
            .set("denloc", entry.denloc)
            .set("nume", entry.nume)
            .set("prenume", entry.prenume)
            .set("functia", entry.functia);
    return report;
}

} // namespace brv::calculation
