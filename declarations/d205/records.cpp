#include "declarations/d205/records.h"

#include "inputs/incomes/other_incomes.h"
#include "platform/text.h"
#include "tables/arhiva.h"

#include <tuple>

namespace brv::d205 {
namespace {

constexpr int firstYearWithIdentifiers = 2013;

using Key = std::tuple<std::string, std::string, int, int>;
using Records = std::map<Key, YearlyIncome>;

Key keyOf(const Alteven& income)
{
    return {income.tipv, trim(income.cnp), income.tipp, income.tipf};
}

YearlyIncome& add(Records& records, const Alteven& income)
{
    YearlyIncome& record = records.try_emplace(keyOf(income), YearlyIncome{incomeLike(income)}).first->second;
    addAmounts(record, income);
    return record;
}

std::string incomeTypeOf(int tipcps)
{
    return tipcps == 0 ? "07" : tipcps == 4 ? "15" : zeroFata(tipcps, 2);
}

/// Without the tickets, which are counted in bani and rounded only for the whole year.
Alteven asIncome(const Arhiva1& row)
{
    const bool isSalary = row.tipcps == 0;
    const Number untaxed = row.banimat + row.cad + row.cad1 + row.cad2 + row.maternit;
    const Number shortfall = -min(0, row.salnettot);
    const Number base = row.cm != "PS" || row.avn > 0 ? Number(row.avn) : row.tcimp - row.deducere - untaxed;
    const int function = row.cm == "CM" ? Alteven::mainFunction : Alteven::otherFunction;
    return {.cnp = row.cnp,
            .tipv = incomeTypeOf(row.tipcps),
            .tipp = row.cotaimp == 1 && !isSalary ? Alteven::advancePayment : Alteven::finalTax,
            .tipf = isSalary ? function : 0,
            .vb = row.salbrut + shortfall - untaxed,
            .ded = row.deducere,
            .aded = row.dif + shortfall + max(row.fpenf, 0),
            .baza = max(0, base),
            .imp = row.impozit};
}

Records salaryRecords(const Reader& db, int year)
{
    Records records;
    std::map<Key, Number> tickets;
    // The latest month comes first, and gives the name.
    db.forEach<Arhiva1>(where("an = ?", year).orderBy("luna desc"), [&](const Arhiva1& row) {
        YearlyIncome& record = add(records, asIncome(row));
        if (record.person.name.empty())
            record.person.name = fullName(row);
        tickets[keyOf(record)] += row.sumatic + row.sumatic1;
    });
    for (const auto& [key, value] : tickets)
        records.at(key).vb += value;
    return records;
}

// The tax office refuses two records with one identifier, and looks no further at its last digits.
std::string identifierOf(const YearlyIncome& record, const Records& records)
{
    const auto [type, cnp, payment, function] = keyOf(record);
    if (payment == Alteven::advancePayment && records.contains({type, cnp, Alteven::finalTax, function}))
        return cat(cnp, record.type() + 50);
    return cat(cnp, record.isSalary() && function == Alteven::otherFunction ? "99" : type);
}

} // namespace

void addAmounts(Alteven& total, const Alteven& more)
{
    for (const Field& field : Alteven::table().fields)
        if (field.kind == Kind::Num)
            field.set(&total, field.get(&total).number() + field.get(&more).number());
}

std::vector<YearlyIncome> recordsOf(const Reader& db, int year)
{
    Records records = year <= lastYearWithSalaries ? salaryRecords(db, year) : Records();
    for (const Alteven& income : otherIncomes(db, {.year = year}))
        add(records, income);

    const Beneficiaries known = knownBeneficiaries(db);
    std::vector<YearlyIncome> ordered;
    for (auto [key, record] : records) {
        const auto person = known.find(trim(record.cnp));
        if (record.person.name.empty() && person != known.end())
            record.person = person->second;
        if (year >= firstYearWithIdentifiers)
            record.id = identifierOf(record, records);
        ordered.push_back(std::move(record));
    }
    return ordered;
}

} // namespace brv::d205
