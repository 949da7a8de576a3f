#include "inputs/production/piece_pay.h"

#include "inputs/production/team_shares.h"
#include "personnel/workplaces.h"
#include "tables/months.h"

#include <set>

namespace brv::production {
namespace {

struct Earned {
    /// Lei, or minutes.
    Number amount;
    Number premium;

    bool isOnTimesheet = false;
    Number productionHours, doubleProductionHours, overheadHours, doubleOverheadHours;

    void addHours(const Oreform& row)
    {
        isOnTimesheet = true;
        productionHours += row.oprod;
        if (row.dubla)
            doubleProductionHours += row.oprod;
        (row.dubla ? doubleOverheadHours : overheadHours) += row.oreg;
    }
};

void store(Transaction& tx, const Worker& worker, const Earned& earned, int mode, bool withOverhead)
{
    Sal row;
    row.rowid = worker.key;
    if (mode == TimeNorms) {
        row.oel = round(earned.amount / 60);
        return tx.update(row, "oel");
    }
    row.stoel = earned.amount;
    if (mode != Teams)
        return tx.update(row, "stoel");

    row.sumasup50 = earned.premium;
    row.oel = earned.productionHours;
    row.osup50 = earned.doubleProductionHours;
    row.oreg = earned.overheadHours;
    row.osup100 = earned.doubleOverheadHours;
    tx.update(row, !earned.isOnTimesheet ? "stoel, sumasup50"
                   : withOverhead        ? "stoel, sumasup50, oel, osup50, oreg, osup100"
                                         : "stoel, sumasup50, oel, osup50");
}

/// Returns the warnings.
std::vector<std::string> payProduction(Transaction& tx, const Switches& company, Month month,
                                       bool withOverhead)
{
    const int mode = company.pontaj;
    const Catalogue catalogue(tx, mode);
    const Staff staff(tx);
    std::map<int, Earned> earned;

    std::vector<std::string> warnings;
    std::set<std::pair<int, std::string_view>> warned;
    // Paid all the same, for the dates may be what is wrong; the first day tells the user where to look.
    const auto expectEmployed = [&](int coda, const Date& day, std::string_view what) {
        const Worker* worker = staff.find(coda);
        if (worker && !worker->isEmployedOn(day) && warned.emplace(coda, what).second)
            warnings.push_back(cat(worker->name, " ", what, " in ", day, ", in afara contractului: ",
                                   worker->left.empty() || day < worker->left
                                       ? cat("angajat ", worker->hired)
                                       : cat("plecat ", worker->left)));
    };
    if (mode == Teams || mode == IndividualAndTeams)
        tx.forEach<Oreform>(datedIn(month).orderBy("data"), [&](const Oreform& row) {
            if (mode == Teams)
                earned[row.coda].addHours(row);
            if (row.oprod > 0)
                expectEmployed(row.coda, row.data, "pontat in formatie");
        });
    if (mode != Teams)
        tx.forEach<Pontaje>(datedIn(month).orderBy("data"), [&](const Pontaje& row) {
            earned[row.coda].amount += earnedBy(row, catalogue, mode);
            expectEmployed(row.coda, row.data, "are productie");
        });

    TeamShares teams;
    if (mode == Teams || mode == IndividualAndTeams)
        teams = teamShares(tx, company, month, catalogue, staff);
    for (const Share& share : teams.shares) {
        earned[share.coda].amount += share.bani;
        earned[share.coda].premium += share.premium;
    }

    const Workplaces workplaces(tx);
    for (const Worker& worker : staff.byName())
        if (workplaces[worker.locm].fel_loc == "M" && !worker.isOverhead)
            store(tx, worker, earned[worker.coda], mode, withOverhead);
    warnings.insert(warnings.end(), teams.warnings.begin(), teams.warnings.end());
    return warnings;
}

} // namespace

Number earnedBy(const Pontaje& row, const Catalogue& catalogue, int mode)
{
    const Number value = catalogue.valueOf(row);
    return mode == Individual || mode == IndividualAndTeams ? round(value, 2) : value;
}

void calc_p(const Office& office, Dialogue& user)
{
    expectOpen(office.db(), office.soc, office.month);
    user.note("Calcul pontaje inceput");
    const int mode = office.pontaj;
    if ((mode >= Individual && mode <= Orders) || mode == IndividualAndTeams) {
        const bool withOverhead = mode == Teams && user.ask("Calculam si ore regie ?");
        Transaction tx(office.db());
        expectOpen(tx, office.soc, office.month);
        const auto warnings = payProduction(tx, office, office.month, withOverhead);
        tx.commit();
        for (const std::string& warning : warnings)
            user.warn(warning);
    }
    user.note("Calcul pontaje terminat");
}

} // namespace brv::production
