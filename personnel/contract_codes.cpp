#include "personnel/contract_codes.h"

#include "frame/codes.h"
#include "tables/sal.h"

namespace brv {

int calcMarca(const Reader& db)
{
    return firstFree(codesIn(db, Sal::table(), "marca", {}));
}

std::string tipSomaj(bool fullTime, std::string_view fixedTermMark, int hoursPerDay, std::string_view cm,
                     int tipcps)
{
    if (cm == "PS" && tipcps > 0)
        return tipcps == 1 ? "98" : "99";
    const bool wholeNorm = fullTime && cm == "CM";
    const int category = (wholeNorm ? 1 : 10 - hoursPerDay) + (fixedTermMark == "D" ? 4 : 0);
    return wholeNorm && hoursPerDay < 8 ? cat(category, 7 - hoursPerDay) : cat(category);
}

} // namespace brv
