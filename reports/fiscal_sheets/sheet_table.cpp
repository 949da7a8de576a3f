#include "reports/fiscal_sheets/sheet_table.h"

#include "declarations/labour/archived_month.h"
#include "frame/address.h"
#include "personnel/cnp.h"
#include "platform/text.h"
#include "tables/periods.h"

#include <map>
#include <set>

namespace brv {
namespace {

constexpr int monthsInYear = 12, mostDependants = 8;
constexpr int employer = 0, mainJob = 1, otherJobs = 2;

Number negativePay(const Arhiva1& row)
{
    return max(-row.salnettot, 0);
}

Number ticketsLessAids(const Arhiva1& row)
{
    return row.sumatic - row.banimat - row.maternit - row.cad;
}

/// An amount that has a field for each month and a thirteenth for the year.
struct Family {
    const char* prefix;
    Number (*of)(const Arhiva1&);
};

constexpr Family families[] = {
    {"vbrut_", [](const Arhiva1& row) { return row.salbrut + ticketsLessAids(row) + negativePay(row); }},
    {"dedu_", [](const Arhiva1& row) { return Number(row.deducere); }},
    {"altded_", [](const Arhiva1& row) { return row.dif + negativePay(row); }},
    {"venit_", [](const Arhiva1& row) { return row.tcimp + ticketsLessAids(row) - row.deducere; }},
    {"impozit_", [](const Arhiva1& row) { return Number(row.impozit); }},
};

/// The months in somebody's care, by personal code.
using Dependants = std::map<std::string, std::set<int>>;

struct Sheet {
    int tip = employer;
    std::string cod, denumire, adresa;
    Date hired, left;
    Dependants dependants;
    Fixed<0> amounts[std::size(families)][monthsInYear];
};

/// By the employee's personal code. Former dependants and those who left count for their months.
std::map<std::string, Dependants> dependantsIn(const Reader& db, int year)
{
    std::map<std::pair<int, int>, std::string> employeeInMonth, dependantOfContract;
    db.forEach<Arhiva1>(where("an = ?", year).withDeleted().only("coda, luna, cnp"), [&](const Arhiva1& row) {
        employeeInMonth[{row.coda, row.luna}] = row.cnp;
    });
    for (const Sal2& row : db.select<Sal2>(orderBy("deleted").withDeleted()))
        dependantOfContract.emplace(std::pair(row.coda, row.codp), row.cnp);

    std::map<std::string, Dependants> byEmployee;
    for (const Arhiva2& row : db.select<Arhiva2>(where("an = ?", year)))
        if (const std::string& cnp = dependantOfContract[{row.coda, row.codp}]; ver_cnp(cnp))
            byEmployee[employeeInMonth[{row.coda, row.luna}]][cnp].insert(row.luna);
    return byEmployee;
}

/// By personal code and group.
std::map<std::pair<std::string, int>, Sheet> employeeSheets(const Reader& db, int year)
{
    auto dependants = dependantsIn(db, year);
    std::map<int, std::string> addresses;
    db.forEach<Sal>(Query().withDeleted(), [&](const Sal& row) { addresses[row.coda] = genAdresa(row); });
    const auto inYear = [&](Date day) { return day.year() == year ? day : Date(); };

    std::map<std::pair<std::string, int>, Sheet> sheets;
    const Query dependentWork = where("an = ? and (cm in ('CM', 'CF') or (cm = 'PS' and tipcps = 0))", year);
    db.forEach<Arhiva1>(dependentWork.orderBy("luna"), [&](const Arhiva1& row) {
        if (!ver_cnp(row.cnp))
            return;
        const int group = row.cm == "CM" ? mainJob : otherJobs;
        const auto [place, isFirst] = sheets.try_emplace({row.cnp, group});
        Sheet& sheet = place->second;
        if (isFirst) {
            sheet.tip = group;
            sheet.cod = row.cnp;
            sheet.adresa = addresses.contains(row.coda) ? addresses[row.coda] : genAdresa(Sal());
        }
        sheet.denumire = fullName(row);
        if (group == mainJob) {
            if (isFirst) {
                sheet.hired = inYear(row.data_ang);
                sheet.dependants = dependants[row.cnp];
            }
            sheet.left = inYear(row.data_plec);
        }
        for (std::size_t family = 0; family < std::size(families); ++family)
            sheet.amounts[family][row.luna - 1] += families[family].of(row);
    });
    return sheets;
}

std::vector<DbaseTable::Column> sheetColumns()
{
    std::vector<DbaseTable::Column> columns = {
        {"tip", Kind::Int, 1},       {"cod", Kind::Num, 13},     {"denumire", Kind::Text, 60},
        {"adresa", Kind::Text, 100}, {"data_angaj", Kind::Date}, {"data_incet", Kind::Date},
    };
    for (int dependant = 1; dependant <= mostDependants; ++dependant)
        columns.push_back({cat("cnp_", dependant), Kind::Num, 13});
    for (int dependant = 1; dependant <= mostDependants; ++dependant)
        for (int month = 1; month <= monthsInYear; ++month)
            columns.push_back({cat("l", month, "_", dependant), Kind::Text, 1});
    for (const Family& family : families)
        for (int month = 1; month <= monthsInYear + 1; ++month)
            columns.push_back({cat(family.prefix, month), Kind::Num, 15});
    return columns;
}

void addDependants(std::vector<Value>& row, const Dependants& all)
{
    std::vector<std::pair<std::string, std::set<int>>> places(all.begin(), all.end());
    places.resize(mostDependants);
    for (const auto& [cnp, months] : places)
        row.emplace_back(Number::leading(cnp));
    for (const auto& [cnp, months] : places)
        for (int month = 1; month <= monthsInYear; ++month)
            row.emplace_back(months.contains(month) ? "X" : "");
}

std::vector<Value> rowOf(const Sheet& sheet, int year)
{
    std::vector<Value> row = {
        sheet.tip, Number::leading(sheet.cod), sheet.denumire, sheet.adresa, sheet.hired, sheet.left};
    addDependants(row, sheet.dependants);
    for (const auto& monthly : sheet.amounts) {
        Number total;
        for (int month = 1; month <= monthsInYear; ++month) {
            // The year that has both currencies is declared in the new one.
            const Number archived = monthly[month - 1];
            const Number amount =
                year == denomination.year ? round(inNewLei(archived, {year, month})) : archived;
            row.emplace_back(amount);
            total += amount;
        }
        row.emplace_back(total);
    }
    return row;
}

} // namespace

DbaseTable fiscalSheetTable(const Reader& db, const Firma& firma, int year)
{
    Sheet company;
    company.cod = firma.codfisc;
    company.denumire = trim(firma.den);
    company.adresa = genAdresa(firma);

    DbaseTable table{sheetColumns(), {rowOf(company, year)}};
    for (const auto& [person, sheet] : employeeSheets(db, year))
        table.rows.push_back(rowOf(sheet, year));
    return table;
}

} // namespace brv
