#include "inputs/incomes/other_incomes.h"

namespace brv {
namespace {

constexpr int currencyGains = 5, securityGains = 6;
constexpr int firstYearOfLowDividendTax = 2016;

Number taxRate(const Alteven& income, int year)
{
    switch (income.type()) {
    case 1:
    case 2:
    case 3: return income.tipp == Alteven::advancePayment ? 10_pct : 16_pct;
    case 4: return 3_pct;
    case 8: return year >= firstYearOfLowDividendTax ? 5_pct : 16_pct;
    case 14: return 2_pct;
    case 18: return 25_pct;
    default: return 16_pct;
    }
}

int fixedPaymentKind(int type)
{
    return type <= securityGains || type == 17 ? Alteven::advancePayment : Alteven::finalTax;
}

} // namespace

Alteven firstIncome(Month working, const std::string& cnp)
{
    return {.data = working.first(), .cnp = cnp, .filiala = 1, .tipv = "07", .tipf = Alteven::otherFunction};
}

Alteven incomeLike(const Alteven& model)
{
    return {.data = model.data,
            .cnp = model.cnp,
            .filiala = model.filiala,
            .tipv = model.tipv,
            .tipp = model.tipp,
            .tipf = model.tipf};
}

bool isTyped(const Alteven& income, std::string_view field)
{
    if (field == "tipp")
        return income.type() <= 3;
    if (field == "tipf" || field == "vb")
        return income.isSalary();
    if (field == "ded" || field == "aded")
        return income.isSalary() && income.tipf == Alteven::mainFunction;
    if (field == "castig" || field == "pierd")
        return income.isGainOrLoss();
    if (field == "divid_d" || field == "divid_p")
        return income.isDividend();
    if (field == "baza")
        return !income.isGainOrLoss();
    return field != "imp" || income.type() != securityGains;
}

void schimbatip(Alteven& income)
{
    if (income.isSalary() && income.tipf == 0)
        income.tipf = Alteven::mainFunction;
    for (const Field& field : Alteven::table().fields)
        if (!isTyped(income, field.name))
            field.set(&income, 0);

    if (!isTyped(income, "tipp"))
        income.tipp = fixedPaymentKind(income.type());
    if (income.type() == currencyGains)
        income.baza = income.castig;
}

Number proposedTax(const Alteven& income, int year)
{
    return round(income.baza * taxRate(income, year));
}

void saveIncome(Database& db, Alteven& income, const std::optional<Alteven>& stored)
{
    if (income.data.empty())
        throw Refusal("Completati data !");

    const Refusal notSaved(
        "Nu se pot introduce doua inregistrari cu acelasi CNP, tip venit, tip functie, tip plata si data !");
    try {
        Alteven saved = income;
        Transaction tx(db);
        if (stored)
            tx.expectUnchanged(*stored);
        tx.store(saved);
        tx.commit();
        income = saved;
    } catch (const DuplicateKey&) {
        throw notSaved;
    } catch (const Conflict&) {
        throw notSaved;
    }
}

void deleteIncome(Database& db, const Alteven& income)
{
    Transaction tx(db);
    tx.remove(income);
    tx.commit();
}

std::vector<Alteven> otherIncomes(const Reader& db, const IncomeFilter& filter)
{
    Query query = orderBy("cnp, tipv, tipf, tipp, data");
    if (filter.type)
        query = query.is("tipv", *filter.type);
    if (filter.cnp)
        query = query.is("cnp", *filter.cnp);

    std::vector<Alteven> incomes = db.select<Alteven>(query);
    std::erase_if(incomes, [&](const Alteven& income) {
        return (filter.year && income.data.year() != filter.year) ||
               (filter.month && income.data.month() != filter.month);
    });
    return incomes;
}

} // namespace brv
