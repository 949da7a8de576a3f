#include "inputs/timesheet/monthly_sum.h"

#include "inputs/medical/certificates.h"
#include "inputs/timesheet/sheet.h"
#include "personnel/workplaces.h"
#include "tables/months.h"

namespace brv::timesheet {
namespace {

constexpr std::string_view counters =
    "oel, ono, ono2, osup100, osup50, zco, zmat, zgol, dzev, zinv, znem, zcfs, "
    "zilegpn, zcmfp, zcmcas, zcm, fdsannet, zcmambp, zcmamf, sumacm10, "
    "sumacmcas, banimat";

template <TableRow R>
std::map<int, std::vector<R>> byContract(const Reader& db, const Query& query)
{
    std::map<int, std::vector<R>> groups;
    db.forEach<R>(query, [&](const R& row) { groups[row.coda].push_back(row); });
    return groups;
}

void addHours(Sal& contract, const Number& hours, const ExtraHours& extra, const Settings& settings)
{
    // The day may have been shortened after its extra hours were entered.
    const Number overtime = min(extra.overtime, hours);
    const Number night = min(extra.night, hours);
    contract.oel += extra.overtimeApart ? hours - overtime : hours;
    (extra.secondOvertimeRate ? contract.osup50 : contract.osup100) += overtime;
    (extra.secondNightRate && settings.sporn2 ? contract.ono2 : contract.ono) += night;
}

// Sick leave adds nothing here: its days come from the certificates.
void addAbsence(Sal& contract, std::string_view entry, const Number& hoursOfADay, const Settings& settings)
{
    if (entry == absence::holiday)
        contract.zco += 1;
    else if (entry == absence::childRaising)
        contract.zmat += 1;
    else if (entry == absence::unexcused)
        contract.znem += settings.orenem ? hoursOfADay : 1;
    else if (entry == absence::excused)
        contract.zinv += settings.oreinv ? hoursOfADay : 1;
    else if (entry == absence::unpaidLeave)
        contract.zcfs += 1;
    else if (entry == absence::technicalUnemployment)
        contract.zilegpn += 1;
    else if (entry == absence::idleProduction)
        contract.zgol += 1;
    else if (entry == absence::familyEvent)
        contract.dzev += 1;
}

/// Returns the number of days worked.
int addEntries(Sal& contract, const std::vector<Pz>& entries, const Locm& workplace, const Settings& settings)
{
    int worked = 0;
    for (const Pz& day : entries) {
        if (const Number hours = hoursOf(day.ore); hours > 0) {
            addHours(contract, hours, ExtraHours::of(day), settings);
            ++worked;
        } else {
            addAbsence(contract, day.ore, workplace.ore, settings);
        }
    }
    return worked;
}

void storeTickets(Transaction& tx, Sal& contract, const Settings& settings)
{
    contract.sumatic = round(contract.nrtic * settings.valtic + contract.evatic, 2);
    tx.update(contract, "nrtic, evatic, sumatic");
}

} // namespace

void sumMonth(const Office& office, bool tickets)
{
    Transaction tx(office.db());
    expectOpen(tx, office.soc, office.month);
    const Workplaces workplaces(tx);
    auto entries = byContract<Pz>(tx, entriesIn(office.month));
    auto certificates = byContract<Concmed>(tx, medical::certificatesIn(office.month));

    // As in the certificates' dialog: until 2006 the codes meant other things, and the fund's
    // indemnity of child-raising leave had a field of its own.
    const medical::CodeTable codes = medical::codeTableOf(office.month);
    std::map<int, int> daysWorked;
    // The counters are not read, and so start from zero.
    for (Sal& contract : tx.select<Sal>(timedContracts().only("coda, locm"))) {
        if (const std::vector<Pz>& days = entries[contract.coda]; !days.empty()) {
            medical::totalsOf(certificates[contract.coda], codes).writeInto(contract);
            daysWorked[contract.coda] = addEntries(contract, days, workplaces[contract.locm], office);
            if (codes == medical::CodeTable::Tipconc)
                tx.update(contract, "maternit");
        }
        tx.update(contract, counters);
    }

    if (tickets)
        for (Sal& contract : tx.select<Sal>(Query().only("coda, evatic"))) {
            contract.nrtic = daysWorked[contract.coda];
            storeTickets(tx, contract, office);
        }
    tx.commit();
    office.scrieLog("[calcul_pontaj_zilnic]", office.month);
}

void setOtherTickets(const Office& office, Dialogue& user, const Number& value)
{
    Transaction tx(office.db());
    expectOpen(tx, office.soc, office.month);
    for (Sal& contract : tx.select<Sal>(Query().only("nrtic"))) {
        contract.evatic = value;
        storeTickets(tx, contract, office);
    }
    tx.commit();
    user.note("Valoare tichete modificata");
}

} // namespace brv::timesheet
