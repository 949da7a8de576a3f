#include "personnel/workplaces.h"

#include "frame/codes.h"
#include "platform/text.h"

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
    // The law's full day (Codul muncii art. 112).
    return {.locm = genCod(db, Locm::table(), "locm"),
            .zile = workingDays,
            .ore = 8,
            .tip = "CM",
            .fel_loc = "T",
            .fel_calc = "D"};
}

std::optional<std::string> refusal(const Locm& w)
{
    const std::pair<bool, const char*> fields[] = {
        {!w.locm, "loc de munca"},
        {!w.zile, "zile lucratoare"},
        {!w.ore, "ore pe zi"},
        {w.denloc.empty(), "denumire"},
        {w.tip.empty(), "tip loc"},
        {w.fel_loc.empty(), "fel loc"},
        {w.fel_calc.empty(), "metoda de calcul"},
    };
    std::string missing;
    int count = 0;
    for (const auto& [isMissing, name] : fields)
        if (isMissing)
            missing += (count++ ? ", " : "") + std::string(name);
    if (count)
        return cat("Completati toate campurile! ", count > 1 ? "Lipsesc: " : "Lipseste: ", missing, ".");
    return std::nullopt;
}

bool isLawfulWorkingDay(const Number& hours)
{
    return hours >= 6 && hours <= 8;
}

} // namespace brv
