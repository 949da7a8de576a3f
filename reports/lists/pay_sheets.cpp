#include "reports/lists/pay_sheets.h"

#include "reports/employer_contributions.h"
#include "reports/lists/contributions_list.h"
#include "reports/lists/list_rows.h"
#include "reports/lists/pay_figures.h"
#include "tables/months.h"
#include "tables/organisation.h"

namespace brv {
namespace {

constexpr Month firstContributionsList = {2004, 3};
/// The setting `imp` that adds the service contracts to the short pay sheet.
constexpr int withServices = 4;

Query ordered(const Query& rows, const ListRequest& request, std::string_view group = "locm")
{
    return rows.orderBy(cat(group, request.option == 2 ? ", marca" : "", ", nume, prenume"));
}

Query employees(const ListRequest& request)
{
    return atChosenWorkplace(inMonth(request.month).where("cm <> 'PS'"), request);
}

Report paySheet(const Office& office, std::string layout, Month month, const Query& rows)
{
    Report report = reportFor(office, std::move(layout), month);
    report.values.set("cu_somaj", month < contributionTransfer);
    report.rows = contractRows<Arhiva1>(office.db(), rows, [&](const Arhiva1& row, Figures& figures) {
        addPayFigures(figures, row, PayStatement(row, office), office);
        // An employee's share outlived the transfer wherever the user kept a rate for it.
        if (row.sunu)
            report.values.set("cu_somaj", true);
    });
    return report;
}

Report servicesPaySheet(const ListRun& run, std::string layout)
{
    const Query rows = atChosenWorkplace(inMonth(run.request.month).where("cm = 'PS'"), run.request);
    return paySheet(run.office, std::move(layout), run.request.month, ordered(rows, run.request));
}

Report districtsPaySheet(const ListRun& run)
{
    std::map<int, std::string> names = {{0, "Fara district"}};
    for (const District& district : run.office.db().select<District>())
        names[district.cod] = district.den;

    Report report = paySheet(run.office, "nstatsd", run.request.month,
                             ordered(employees(run.request), run.request, "co_platit"));
    for (Figures& row : report.rows) {
        const int code = row.find("co_platit")->toInt();
        row.set("district", names.try_emplace(code, cat("District ", code)).first->second);
    }
    return report;
}

Report summary(const ListRun& run, std::string layout)
{
    return paySheet(run.office, std::move(layout), run.request.month,
                    inMonth(run.request.month).orderBy("locm"));
}

void printContributions(ListRun& run)
{
    if (run.request.month >= firstContributionsList)
        run.print(contributionsList(run.office, run.request));
}

} // namespace

Report employeesPaySheet(const Office& office, const ListRequest& request, std::string layout)
{
    return paySheet(office, std::move(layout), request.month, ordered(employees(request), request));
}

void printInversePaySheet(ListRun& run)
{
    run.print(employeesPaySheet(run.office, run.request, "nstat_i"));
    printContributions(run);
}

void printFullPaySheet(ListRun& run)
{
    const Report earnings = employeesPaySheet(run.office, run.request, "nstat1");
    run.print(earnings);
    run.print(inLayout(earnings, "nstat2"));
    printContributions(run);
}

void printShortPaySheet(ListRun& run)
{
    if (run.office.distr) {
        run.print(districtsPaySheet(run));
    } else {
        run.print(employeesPaySheet(run.office, run.request, "nstats"));
        if (run.office.imp == withServices)
            run.print(servicesPaySheet(run, "nstats2"));
    }
    printContributions(run);
}

void printServicesPaySheet(ListRun& run)
{
    run.print(servicesPaySheet(run, "nstatps"));
}

void printSecretPaySheet(ListRun& run)
{
    const Query rows =
        inMonth(run.request.month).where("locm = ?", run.request.locm).orderBy("nume, prenume");
    Report report = paySheet(run.office, "statsec", run.request.month, rows);
    // Each strip is a table of one line, which takes its figures from the person's row around it.
    report.values.list("rand", {Figures()});
    run.print(std::move(report));
}

void printShortSummary(ListRun& run)
{
    run.print(summary(run, "ncentri"));
}

void printFullSummary(ListRun& run)
{
    const Report earnings = summary(run, "ncentr");
    run.print(earnings);
    run.print(inLayout(earnings, "ncentr2"));
}

} // namespace brv
