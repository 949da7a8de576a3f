#include "app/calculation.h"
#include "app/ordinary_company.h"
#include "app/unattended.h"
#include "d112/filing/filing.h"
#include "floor.h"
#include "mixed_company.h"
#include "payroll/calculation/readiness.h"
#include "platform/text.h"
#include "reports/lists/pay_sheets.h"
#include "reports/lists/pay_slips.h"
#include "tool.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace brv {
namespace {

struct Figure {
    const char* name;
    void (*work)(const Office&, Dialogue&);
};

void backUp(const Office& office, Dialogue&)
{
    if (const auto hindrance = calcSal(office))
        throw Error(textOf(*hindrance));
}

ListRequest everybody(const Office& office)
{
    return {.month = office.month, .allWorkplaces = true};
}

void writePaySheet(const Office& office, Dialogue&)
{
    pagesOf(office, employeesPaySheet(office, everybody(office), "nstats"))
        .writePdf(office.folder / "stat.pdf");
}

void writeSlips(const Office& office, Dialogue&)
{
    pagesOf(office, paySlips(office, everybody(office))).writePdf(office.folder / "fluturasi.pdf");
}

/// The work of a month in its order. What a step writes goes under `office.folder`.
const Figure figures[] = {
    {"backup_s", backUp},
    {"calcul_s", [](const Office& office, Dialogue& user) { calculateMonth(office, user); }},
    {"xml_s",
     [](const Office& office, Dialogue& user) { d112::fileDeclaration(office, user, office.month); }},
    {"paysheet_s", writePaySheet},
    {"slips_s", writeSlips},
};

void measure(const char* name, const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    std::printf("%s %.3f\n", name, taken.count());
    std::fflush(stdout);
}

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

int countOf(const Arguments& arguments, const std::string& option, int least)
{
    const auto given = arguments.options.find(option);
    const std::string text = given == arguments.options.end() ? "0" : given->second;
    if (!isDigits(text) || text.size() > 7 || Number::leading(text) < least)
        throw Error(cat(option, " needs a whole number from ", least, " on"));
    return Number::leading(text).toInt();
}

int measureMonth(const Arguments& arguments)
{
    const int contracts = countOf(arguments, "--contracts", 1);
    const int archivedMonths = countOf(arguments, "--archived-months", 0);
    const ScratchFolder scratch;
    Office office;
    Unattended user;
    openFreshInstallation(office, scratch.path);
    openMixedCompany(office, contracts, archivedMonths);

    // The floor gets a copy, so that it starts from the same file as the calculation.
    const Path untouched = scratch.path / "floor.db";
    copy_file(Office::databaseIn(office.companyFolder()), untouched);
    syncToDisk(untouched);

    for (const Figure& figure : figures)
        measure(figure.name, [&] { figure.work(office, user); });
    std::printf("peak_mb %ld\n", peakMegabytes());
    measure("floor_s", [&] { rewriteAndArchive(untouched, office.month); });
    return 0;
}

} // namespace
} // namespace brv

int main(int argc, char** argv)
{
    const brv::Tool tool{"month-bench --contracts N [--archived-months M]",
                         0,
                         {"--contracts", "--archived-months"},
                         brv::measureMonth};
    return tool.run(argc, argv);
}
