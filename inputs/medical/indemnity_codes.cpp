#include "inputs/medical/indemnity_codes.h"

#include <algorithm>

namespace brv::medical {
namespace {

constexpr Month quarantinePaidInFullFrom = {2020, 10};
constexpr int ordinaryIllnessBefore2006 = 2;

} // namespace

int ordinaryIllnessIn(Month working)
{
    return working < presentCodesFrom ? ordinaryIllnessBefore2006 : code::ordinaryIllness;
}

bool hasEmployerDays(int tip)
{
    return tip < code::quarantine || tip == code::tuberculosis || tip == code::cardiovascular ||
           tip == code::cancerOrAids;
}

bool isTaxFree(int tip)
{
    return tip == code::maternity || tip == code::sickChild || tip == code::maternalRisk ||
           tip == code::cancerPatientCare;
}

bool isInfectious(int tip)
{
    return tip == code::infectiousDisease || tip == code::isolation;
}

bool isCareOfAnother(int tip)
{
    return tip == code::sickChild || tip == code::gravelyIllChild || tip == code::quarantinedChild ||
           tip == code::cancerPatientCare;
}

std::vector<Tipcm> indemnityCodes(const Reader& db, Month working)
{
    if (working < presentCodesFrom) {
        const auto earlier = db.select<Tipconc>(orderBy("cod"));
        return {earlier.begin(), earlier.end()};
    }
    auto codes = db.select<Tipcm>(orderBy("cod"));
    for (Tipcm& row : codes)
        if (row.cod == code::quarantine && working >= quarantinePaidInFullFrom)
            row.proc = 100;
    return codes;
}

Number percentOf(const std::vector<Tipcm>& codes, int tip)
{
    const auto found = std::ranges::find(codes, tip, &Tipcm::cod);
    return found == codes.end() ? Number() : Number(found->proc);
}

} // namespace brv::medical
