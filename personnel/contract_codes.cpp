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

std::string tipAsig(Month month, std::string_view cm, const AbsenceDays& days)
{
    if (cm != "CM" && cm != "CF")
        return "CT";
    const bool hasFinerCategories = month >= Month{2008, 11};
    if (hasFinerCategories && days.childCare > 0)
        return "CIC";
    if (days.workAccident > 0)
        return "AM";
    if (days.medicalLeave > 0)
        return "CM";
    return hasFinerCategories && days.technicalUnemployment > 0 ? "SS" : "S";
}

} // namespace brv
