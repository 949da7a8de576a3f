#include "frame/accident_rate.h"

#include "tables/nomenclatures.h"

namespace brv {

Number procCaen(const Reader& db, int year, std::string_view oldCode, std::string_view newCode, int month)
{
    if (year < 2008) {
        const Caen activity = db.first<Caen>(where("cod = ?", oldCode)).value_or(Caen());
        return year == 2007 ? activity.tarif2 : activity.tarif;
    }
    const Caenl activity = db.first<Caenl>(where("cod = ?", newCode)).value_or(Caenl());
    if (year == 2008)
        return activity.proc;
    return Month{year, month} < Month{2013, 6} ? activity.proc2 : activity.proc3;
}

} // namespace brv
