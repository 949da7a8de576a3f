#include "payroll/month/full_month.h"

#include "frame/codes.h"
#include "personnel/workplaces.h"
#include "tables/medical.h"

#include <set>

namespace brv {
namespace {

void clearExtrasAndAbsences(Sal& row)
{
    row.oreg = row.ono = 0;
    row.osup50 = row.osup100 = 0;
    row.zco = row.zgol = row.zcop12 = row.zcop37 = row.zcop39 = row.zinv = row.znem = 0;
}

void fillMonth(Sal& row, const Locm& workplace, int workingDays)
{
    const bool childCare = bool(row.zmat);
    const bool unpaidLeave = !childCare && row.zcfs;
    row.zcmfp = row.zcmcas = row.zcm = row.fdsannet = 0;
    row.zmat = childCare ? workingDays : 0;
    row.zcfs = unpaidLeave ? workingDays : 0;
    row.oel = childCare || unpaidLeave ? 0 : fullMonthHours(row, workplace, workingDays);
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
    const Workplaces workplaces(tx);
    const auto ill = codesIn(tx, Concmed::table(), "coda", where("luna = ?", office.month.serial()));
    const std::set<int> withCertificate(ill.begin(), ill.end());
    for (Sal& row : tx.select<Sal>()) {
        clearExtrasAndAbsences(row);
        if (!withCertificate.contains(row.coda))
            fillMonth(row, workplaces[row.locm], office.zilel);
        tx.update(row);
    }
    tx.commit();
    office.scrieLog("[pontaj automat]", office.month);
    user.note("Pontaj complet");
}

} // namespace brv
