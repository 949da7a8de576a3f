#include "payroll/calculation/month_inputs.h"

#include "tables/periods.h"

namespace brv::calculation {
namespace {

constexpr int agricultureSector = 2;

} // namespace

PayMonth payMonthOf(const Office& office, const Reader& db)
{
    const auto taxPeriod = periodOf<Impded>(db, office.month);
    PayMonth period{.month = office.month,
                    .zilel = office.zilel,
                    .calendar = Calendar(db),
                    .company = office,
                    .agriculture = office.firma().bifa_agcon == agricultureSector,
                    .rates = standardRates(periodOf<Difproc>(db, office.month), office.month),
                    .deducere = taxPeriod.deducere,
                    .brackets = bracketsOf(db, taxPeriod)};
    if (period.brackets.empty())
        throw NoLegalParameters();
    return period;
}

MonthInputs::MonthInputs(const Office& office, const Reader& db, const Query& selected)
    : period(payMonthOf(office, db)), workplaces(db),
      averages(HolidayAverages::pregatesteCO(db,
                                             selected.where("coda IN (SELECT coda FROM sal WHERE zco <> 0)"),
                                             office.month, office, workplaces))
{
    db.forEach<Concmed>(selected.only(classifiedFields),
                        [&](const Concmed& row) { certificates[row.coda].push_back(row); });
}

PayCase MonthInputs::caseOf(const Sal& contract, Pass pass) const
{
    PayCase c(period, contract, pass);
    c.placeAt(workplaces[contract.locm]);
    c.holidayAverage = averages.calcCO(contract.coda);
    if (const auto own = certificates.find(contract.coda); own != certificates.end())
        c.certificates = classify(own->second, period.month);
    return c;
}

void storeCertificateMarks(Transaction& tx, const Lsv& lsv)
{
    for (const Concmed& certificate : lsv.markedCertificates)
        tx.update(certificate, "cas_cm");
    for (const Concmed& certificate : lsv.datedCertificates)
        tx.update(certificate, "data5");
}

} // namespace brv::calculation
