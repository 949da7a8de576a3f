#include "reports/lists/pay_slips.h"

#include "reports/lists/list_rows.h"
#include "reports/lists/pay_figures.h"
#include "tables/months.h"

namespace brv {
namespace {

constexpr std::string_view handingOutOrder = "locm, nume, prenume";

std::string labelOf(const PayItem& item)
{
    if (!item.quantity)
        return item.label;
    const std::string_view singular = item.unit == "ore" ? "ora" : "zi";
    return cat(item.label, " (", printed(item.quantity), " ", item.quantity == 1 ? singular : item.unit, ")");
}

std::vector<Figures> lines(const PayStatement& pay, PayColumn first, PayColumn last)
{
    std::vector<Figures> rows;
    for (const PayItem& item : pay.items())
        if (first <= item.column && item.column <= last)
            rows.emplace_back().set("denumire", labelOf(item)).set("suma", item.amount);
    return rows;
}

} // namespace

Report paySlips(const Office& office, const ListRequest& request)
{
    const Query rows = atChosenWorkplace(inMonth(request.month), request).orderBy(handingOutOrder);
    Report report = reportFor(office, "flut", request.month);
    report.rows = contractRows<Arhiva1>(office.db(), rows, [&](const Arhiva1& row, Figures& figures) {
        using enum PayColumn;
        const PayStatement pay(row, office);
        addPayFigures(figures, row, pay, office);
        figures.list("venituri", lines(pay, Worked, OtherEarnings))
            .list("taxe", lines(pay, Levies, OutsideGross))
            .list("retinute", lines(pay, Advance, Withheld));
    });
    return report;
}

void printPaySlips(ListRun& run)
{
    run.print(paySlips(run.office, run.request));
}

void printAdvanceSlips(ListRun& run)
{
    Report report = reportFor(run.office, "fluta", run.office.month);
    report.rows =
        contractRows<Sal>(run.office.db(), atChosenWorkplace(orderBy(handingOutOrder), run.request));
    run.print(std::move(report));
}

} // namespace brv
