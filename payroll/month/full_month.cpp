#include "payroll/month/full_month.h"

#include "frame/codes.h"
#include "payroll/calculation/readiness.h"
#include "personnel/workplaces.h"
#include "tables/calendar.h"
#include "tables/medical.h"
#include "tables/months.h"

#include <set>

namespace brv {
namespace {

/// The working days of the month on which the contract runs: from its hiring to its leaving.
int employedDays(const Sal& row, Month month, const Calendar& calendar)
{
    const Date first = std::max(month.first(), row.data_ang.empty() ? month.first() : row.data_ang);
    const Date last = std::min(month.last(), row.data_plec.empty() ? month.last() : row.data_plec);
    return first <= last ? calendar.zileLucru(first, last) : 0;
}

/// The days of the month that the user has already given to something other than work.
Number daysAway(const Sal& row)
{
    return row.zco + row.zgol + row.zcop12 + row.zcop37 + row.zcop39 + row.zmat + row.zcfs + row.zsussom +
           row.zilegpn + row.zcmambp + row.zcmamf + row.dzev + row.dzdon;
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
    const Number full = fullMonthHours(row, workplace, office.zilel);
    const Number perDay = office.zilel ? full / office.zilel : Number(0);
    // The hours of the norm already typed otherwise: those paid by time beside the piece rate, which
    // the calculation adds to the hours worked, and absence.
    const Number hoursTyped =
        row.oreg + row.zinv * (office.oreinv ? 1 : perDay) + row.znem * (office.orenem ? 1 : perDay);
    const Number hours = days == office.zilel && !daysAway(row) && !hoursTyped
                             ? full
                             : round(max(perDay * (days - daysAway(row)) - hoursTyped, 0));
    row.oel = hours;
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
    if (isClosed(office.db(), office.soc, office.month))
        return mesaje(user, Hindrance::MonthClosed);

    Transaction tx(office.db());
    const Workplaces workplaces(tx);
    const Calendar calendar(tx);
    const auto ill = codesIn(tx, Concmed::table(), "coda", where("luna = ?", office.month.serial()));
    const std::set<int> withCertificate(ill.begin(), ill.end());
    // Holiday, overtime and absence already typed stand: the month is filled around them.
    for (Sal& row : tx.select<Sal>()) {
        if (withCertificate.contains(row.coda))
            continue;
        fillMonth(row, workplaces[row.locm], office, employedDays(row, office.month, calendar));
        tx.update(row);
    }
    tx.commit();
    office.scrieLog("[pontaj automat]", office.month);
    user.note("Pontaj complet");
}

} // namespace brv
