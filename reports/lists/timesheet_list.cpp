#include "reports/lists/timesheet_list.h"

#include "inputs/timesheet/day_entry.h"
#include "reports/lists/list_rows.h"
#include "tables/calendar.h"
#include "tables/months.h"

namespace brv {
namespace {

using namespace timesheet::absence;

constexpr int longestMonth = 31;

/// The total in which a day of absence counts. Any other code is only shown.
constexpr std::pair<std::string_view, const char*> absenceTotals[] = {
    {holiday, "zco"}, {sickLeave, "zcb"},   {childRaising, "zcc"},   {unexcused, "zn"},
    {excused, "zi"},  {unpaidLeave, "zfs"}, {idleProduction, "zst"}, {technicalUnemployment, "zst"},
};

Figures lineOf(const std::vector<Pz>& entries)
{
    Figures line;
    for (int day = 1; day <= longestMonth; ++day)
        line.set(cat("ore", day), "");
    std::map<std::string, Number> totals = {{"ore", 0}, {"os", 0}, {"on", 0}};
    for (const auto& [code, total] : absenceTotals)
        totals[total] = 0;

    for (const Pz& entry : entries) {
        line.set(cat("ore", entry.data.day()), entry.ore);
        if (const Number hours = timesheet::hoursOf(entry.ore); hours > 0) {
            const auto extra = timesheet::ExtraHours::of(entry);
            totals["ore"] += hours;
            totals["os"] += extra.overtime;
            totals["on"] += extra.night;
        }
        for (const auto& [code, total] : absenceTotals)
            if (entry.ore == code)
                totals[total] += 1;
    }
    for (const auto& [name, total] : totals)
        line.set(name, total);
    return line;
}

void describeDays(Figures& values, const Calendar& calendar, Month month)
{
    for (int number = 1; number <= longestMonth; ++number) {
        const Date day(month.year, month.month, number);
        values.set(cat("exista", number), !day.empty());
        values.set(cat("liber", number), !day.empty() && !calendar.isWorkingDay(day));
    }
}

Number dailyNorm(const Sal& contract, const Locm& workplace)
{
    if (contract.norma)
        return workplace.ore;
    return contract.oren > 0 ? Number() : Number(contract.tcimp1);
}

} // namespace

void listaPZ(ListRun& run)
{
    const Reader& db = run.office.db();
    const ListRequest& request = run.request;
    const Month month = request.month;
    std::map<int, std::vector<Pz>> entries;
    db.forEach<Pz>(where("data BETWEEN ? AND ?", month.first(), month.last()),
                   [&](const Pz& entry) { entries[entry.coda].push_back(entry); });

    Report report = reportFor(run.office, "pz", month);
    report.values.set("loc_de_munca", request.allWorkplaces ? "" : request.denloc);
    describeDays(report.values, Calendar(db), month);
    const ArchivedWorkplaces workplaces(db);
    const Query employees = atChosenWorkplace(inMonth(month).where("cm <> 'PS'"), request);
    db.forEach<Arhiva1>(employees.orderBy("nume, prenume, coda"), [&](const Arhiva1& row) {
        report.rows.emplace_back(lineOf(entries[row.coda]))
            .set("nume", fullName(row))
            .set("coda", row.coda)
            .set("norma", dailyNorm(row, workplaces[row.locm]));
    });
    run.print(std::move(report));
}

} // namespace brv
