#include "payroll/month/ticket_list.h"

#include "frame/printing.h"
#include "tables/calendar.h"
#include "tables/sal.h"

namespace brv {

Report tichete(const Office& office)
{
    Report report{"tichete"};
    report.values.set("filtru", Calendar(office.db()).zileLucru(office.month))
        .set("valtic", {office.valtic, 2});
    report.rows =
        reportRows(office.db().select<Sal>(where("nrtic <> 0 OR sumatic <> 0").orderBy("nume, prenume")));
    return report;
}

} // namespace brv
