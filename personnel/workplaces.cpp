#include "personnel/workplaces.h"

#include "frame/codes.h"

namespace brv {

Workplaces::Workplaces(const Reader& db, Removed removed)
{
    const Query rows = orderBy("deleted");
    db.forEach<Locm>(removed == Included ? rows.withDeleted() : rows,
                     [&](const Locm& workplace) { byCode.emplace(workplace.locm, workplace); });
}

const Locm* Workplaces::find(int code) const
{
    const auto found = byCode.find(code);
    return found == byCode.end() ? nullptr : &found->second;
}

const Locm& Workplaces::operator[](int code) const
{
    static const Locm removed;
    const Locm* workplace = find(code);
    return workplace ? *workplace : removed;
}

Locm newWorkplace(const Reader& db, int workingDays)
{
    return {.locm = genCod(db, Locm::table(), "locm"),
            .zile = workingDays,
            .tip = "CM",
            .fel_loc = "T",
            .fel_calc = "D"};
}

std::optional<std::string> refusal(const Locm& w)
{
    if (!w.locm || !w.zile || !w.ore || w.denloc.empty() || w.tip.empty() || w.fel_loc.empty() ||
        w.fel_calc.empty())
        return "Completati toate campurile!";
    return std::nullopt;
}

bool isLawfulWorkingDay(const Number& hours)
{
    return hours >= 6 && hours <= 8;
}

} // namespace brv
