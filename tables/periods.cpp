#include "tables/periods.h"

namespace brv {

Number neimp(const Reader& db, Month month)
{
    return cautaLuna<Impded>(db, month).value_or(Impded()).deducere;
}

std::vector<Impded2> bracketsOf(const Reader& db, const Impded& period, bool annual)
{
    return db.select<Impded2>(where("cod = ? AND anual = ?", period.cod, annual).orderBy("poz"));
}

Number calcImp(const Number& base, const std::vector<Impded2>& brackets, int droppedDigits)
{
    const Number taxed = roundDown(base, -droppedDigits);
    for (const Impded2& bracket : brackets)
        if (bracket.inf <= taxed && taxed <= bracket.sup)
            return round(bracket.baza + (taxed - (bracket.inf - 1)) * bracket.proc / 100);
    return 0;
}

Number proc_cas(const Difproc& rates, std::string_view group, bool employer)
{
    if (group == "1")
        return (employer ? rates.cas12 : rates.cas11) / 100;
    if (group == "2")
        return (employer ? rates.cas22 : rates.cas21) / 100;
    if (group == "3")
        return (employer ? rates.cas32 : rates.cas31) / 100;
    return 0;
}

} // namespace brv
