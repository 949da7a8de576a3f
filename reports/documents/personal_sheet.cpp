#include "frame/address.h"
#include "frame/pages.h"
#include "platform/text.h"
#include "reports/documents/documents.h"
#include "reports/documents/money_total.h"
#include "reports/documents/personal_columns.h"
#include "tables/months.h"

#include <algorithm>
#include <map>
#include <set>

namespace brv {
namespace {

using html::Cell;
using Columns = std::vector<PersonalColumn>;
using History = std::vector<Arhiva1>;

constexpr const char* leadingHeadings[] = {"Luna",           "Data venirii",    "Data plecarii", "Loc",
                                           "Sal. incadrare", "Zile, ore\nluna", "Sal. orar"};
constexpr const char* positionHeadings[] = {"Poz. somaj", "Poz. CAS"};

bool inUnemploymentList(const Sal& row)
{
    return row.sunu > 0;
}

bool inPensionList(const Sal& row)
{
    return row.cm != "PS" || !row.vensupl;
}

/// The contracts that stand before one in the alphabetical lists of a month.
struct Predecessors {
    std::set<int> unemployment, pension;
};

std::map<Month, Predecessors> predecessorsOf(const Reader& db, const History& history, const Query& range)
{
    std::map<Month, const Arhiva1*> own;
    for (const Arhiva1& row : history)
        own[row.month()] = &row;

    std::map<Month, Predecessors> before;
    db.forEach<Arhiva1>(range.only("an, luna, coda, nume, prenume, sunu, cm, vensupl"),
                        [&](const Arhiva1& other) {
                            const auto found = own.find(other.month());
                            if (found == own.end())
                                return;
                            const Arhiva1& row = *found->second;
                            if (other.coda == row.coda ||
                                std::tie(other.nume, other.prenume) >= std::tie(row.nume, row.prenume))
                                return;
                            if (inUnemploymentList(other))
                                before[row.month()].unemployment.insert(other.coda);
                            if (inPensionList(other))
                                before[row.month()].pension.insert(other.coda);
                        });
    return before;
}

Columns shownColumns(const History& history, bool withEmptyOnes)
{
    Columns columns = personalColumns();
    std::erase_if(columns, [&](const PersonalColumn& column) {
        const auto filled = [&](const Arhiva1& row) { return column.presence(row) != 0; };
        return !withEmptyOnes && column.presence && std::ranges::none_of(history, filled);
    });
    return columns;
}

// On paper the letters shrink until the table fits the sheet.
std::string styleFor(const Columns& columns)
{
    constexpr int pointsAcross = 190;
    const Number size =
        min(8, Number(pointsAcross) / (std::ssize(columns) + std::ssize(leadingHeadings) + 2));
    return cat("body, th { font-size: 8pt; }\ntable { width: auto; margin-top: 8px; }\n"
               "td { font-size: 10pt; white-space: nowrap; }\n"
               "@media print { table { width: 100%; } td, th { padding: 0.3em 0.2em; line-height: normal; "
               "font-size: ",
               size, "pt; } }\n");
}

void addHeadings(html::Page& page, const Columns& columns)
{
    html::Cells upper, lower;
    for (const char* heading : leadingHeadings)
        upper.push_back(Cell(heading).down(2));
    for (const auto& [unit, heading] :
         {std::pair(PersonalColumn::Hours, "Ore"), {PersonalColumn::Days, "Zile"}})
        if (const int span = std::ranges::count(columns, unit, &PersonalColumn::unit))
            upper.push_back(Cell(heading).across(span));
    for (const PersonalColumn& column : columns) {
        if (column.unit == PersonalColumn::Hours || column.unit == PersonalColumn::Days)
            lower.push_back(column.heading);
        else
            upper.push_back(Cell(column.heading).down(2));
    }
    for (const char* heading : positionHeadings)
        upper.push_back(Cell(heading).down(2));
    page.headings(upper);
    page.headings(lower);
}

std::string twoWide(const Number& number)
{
    return padLeft(number.text(0), 2);
}

Cell figure(const PersonalColumn& column, const Arhiva1& row)
{
    const Value value(column.quantity(row), column.unit == PersonalColumn::Coefficient ? 2 : 0);
    if (!column.percent)
        return value;
    return Cell(cat(twoWide(column.percent(row)), "% -", padLeft(value.text(), 10))).right();
}

html::Cells monthRow(const Arhiva1& row, bool isFirst, const Columns& columns, const Predecessors& before)
{
    const Month month = row.month();
    html::Cells cells = {
        Cell(cat(twoWide(row.luna), "/", row.an)).right(),
        isFirst || month.contains(row.data_ang) ? row.data_ang.text('.') : "",
        month.contains(row.data_plec) ? row.data_plec.text('.') : "",
        row.locm,
        row.retrib,
        Cell(cat(twoWide(row.imp_ca), ",", twoWide(row.fdsancas))).right(),
        row.salo,
    };
    for (const PersonalColumn& column : columns)
        cells.push_back(figure(column, row));
    cells.push_back(inUnemploymentList(row) ? before.unemployment.size() + 1 : 0);
    cells.push_back(inPensionList(row) ? before.pension.size() + 1 : 0);
    return cells;
}

Cell total(const PersonalColumn& column, const History& history)
{
    if (column.unit == PersonalColumn::Coefficient)
        return {};
    Number time;
    MoneyTotal money;
    for (const Arhiva1& row : history) {
        time += column.quantity(row);
        money.add(row.month(), column.quantity(row));
    }
    return Cell(column.unit == PersonalColumn::Money ? money.value() : round(time)).bold();
}

html::Cells totalsRow(const Columns& columns, const History& history)
{
    html::Cells cells = {Cell("Total").across(4).bold(), total({"", &Sal::retrib}, history),
                         Cell().across(2)};
    for (const PersonalColumn& column : columns)
        cells.push_back(total(column, history));
    return cells;
}

std::string fileName(int company, const Sal& person, const ListRequest& request)
{
    const auto hyphenated = [](const std::string& name) { return replaceAll(trim(name), " ", "-"); };
    return safeName(cat("fisa_", company, "_", hyphenated(person.nume), "_", hyphenated(person.prenume), "_",
                        request.month.yyyymm(), "_", request.lastMonth.yyyymm(), ".html"));
}

} // namespace

void listFisa(ListRun& run)
{
    const bool withEmptyColumns = run.user.ask("Se afiseaza si coloanele nule ?");
    const Reader& db = run.office.db();
    const ListRequest& request = run.request;
    const Month from = request.month, to = request.lastMonth;
    const Query range = inMonths(from, to);
    const History history = db.select<Arhiva1>(range.is("coda", request.coda).orderBy("an, luna"));
    const Arhiva1 first = history.empty() ? Arhiva1() : history.front();
    const Arhiva1 last = history.empty() ? Arhiva1() : history.back();
    const Columns columns = shownColumns(history, withEmptyColumns);

    const std::string title = cat("Fisa Personal: ", fullName(last), " : ", from.month, "/", from.year, " - ",
                                  to.month, "/", to.year);
    html::Page page(title, html::Paper::Landscape, styleFor(columns));
    page.title(title);
    page.line(cat("CNP: ", last.cnp));
    page.line(cat("Adresa: ", history.empty() ? "" : genAdresa(last)));
    page.line(cat("Cod: ", request.coda));

    addHeadings(page, columns);
    auto before = predecessorsOf(db, history, range);
    for (const Arhiva1& row : history)
        page.row(monthRow(row, &row == history.data(), columns, before[row.month()]));
    page.row(totalsRow(columns, history));
    if (first.month() < denomination && last.month() >= denomination)
        page.line("Lunile dinainte de iulie 2005 sunt in lei vechi; totalurile sunt in lei noi.");

    const Path folder = run.office.folder / "fise";
    makeFolder(folder);
    showPage(run.user, page, folder / fileName(run.office.soc, first, request));
}

} // namespace brv
