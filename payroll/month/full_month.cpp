#include "payroll/month/full_month.h"

#include "payroll/calculation/certificates.h"
#include "personnel/workplaces.h"
#include "tables/calendar.h"
#include "tables/medical.h"
#include "tables/months.h"

#include <map>

namespace brv {
namespace {

/// The working days of the month on which the contract runs: from its hiring to its leaving.
int employedDays(const Sal& row, Month month, const Calendar& calendar)
{
    const Date first = std::max(month.first(), row.data_ang.empty() ? month.first() : row.data_ang);
    const Date last = std::min(month.last(), row.data_plec.empty() ? month.last() : row.data_plec);
    return first <= last ? calendar.zileLucru(first, last) : 0;
}

/// The days of the month that the user has already given to something other than work, but for
/// the leave that certificates and child care give.
Number daysAway(const Sal& row)
{
    return row.zco + row.zgol + row.zcop12 + row.zcop37 + row.zcop39 + row.zcfs + row.zsussom + row.zilegpn +
           row.zcmambp + row.zcmamf + row.dzev + row.dzdon;
}

/// The hours of the norm on the days that are left to work.
Number hoursLeft(const Sal& row, const Locm& workplace, const Office& office, const Number& days)
{
    const Number full = fullMonthHours(row, workplace, office.zilel);
    const Number perDay = office.zilel ? full / office.zilel : Number(0);
    // The hours of the norm already typed otherwise: those paid by time beside the piece rate, which
    // the calculation adds to the hours worked, and absence.
    const Number hoursTyped =
        row.oreg + row.zinv * (office.oreinv ? 1 : perDay) + row.znem * (office.orenem ? 1 : perDay);
    if (days == office.zilel && !hoursTyped)
        return full;
    return round(max(perDay * days - hoursTyped, 0));
}

void fillMonth(Sal& row, const Locm& workplace, const Office& office, int days)
{
    const bool childCare = bool(row.zmat);
    const bool unpaidLeave = !childCare && row.zcfs;
    row.zcmfp = row.zcmcas = row.zcm = row.fdsannet = 0;
    if (childCare || unpaidLeave) {
        (childCare ? row.zmat : row.zcfs) = days;
        (childCare ? row.zcfs : row.zmat) = 0;
        row.oel = 0;
        return;
    }
    row.oel = hoursLeft(row, workplace, office, days - daysAway(row));
}

/// A certificate keeps its days, the child care and the unpaid leave as entered, and the contract
/// works the rest: every working day that a certificate covers, paid or not, is one not worked.
void fillAroundCertificates(Sal& row, const Locm& workplace, const Office& office, int days,
                            const calculation::CertificateDays& certificates)
{
    const Number away = daysAway(row) + calculation::leaveDays(row, certificates);
    row.oel = hoursLeft(row, workplace, office, max(days - away, 0));
}

} // namespace

Number fullMonthHours(const Sal& contract, const Locm& workplace, const Number& workingDays)
{
    if (contract.oren > 0)
        return contract.oren;
    if (!contract.norma)
        return workingDays * contract.tcimp1;
    // A contract learns its full day when it is first calculated.
    return workingDays * (contract.fdsancas ? contract.fdsancas : workplace.ore);
}

void pontAuto(const Office& office, Dialogue& user)
{
    Transaction tx(office.db());
    expectOpen(tx, office.soc, office.month);
    const Workplaces workplaces(tx);
    const Calendar calendar(tx);
    std::map<int, std::vector<Concmed>> certificates;
    tx.forEach<Concmed>(where("luna = ?", office.month.serial()).only("coda, luna, data, data3, zilelucr"),
                        [&](const Concmed& row) { certificates[row.coda].push_back(row); });
    // Holiday, overtime and absence already typed stand: the month is filled around them.
    for (Sal& row : tx.select<Sal>()) {
        const Locm& workplace = workplaces[row.locm];
        const int days = employedDays(row, office.month, calendar);
        if (const auto ill = certificates.find(row.coda); ill != certificates.end())
            fillAroundCertificates(row, workplace, office, days,
                                   calculation::workingDaysAway(ill->second, office.month, calendar));
        else
            fillMonth(row, workplace, office, days);
        tx.update(row);
    }
    tx.commit();
    office.scrieLog("[pontaj automat]", office.month);
    user.note("Pontaj complet");
}

} // namespace brv
