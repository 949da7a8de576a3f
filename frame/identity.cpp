#include "frame/identity.h"

#include "platform/text.h"
#include "tables/nomenclatures.h"

namespace brv {
namespace {

constexpr int noSector = 0, constructionSector = 1, agricultureSector = 2, itSector = 3;

} // namespace

void checkIdentity(const Reader& db, const Firma& firma)
{
    if (firma.sufix != 0 && firma.prefix != tradingCompanyPrefix)
        throw Refusal("Sufixul nu poate fi decat 0 la acest prefix !");
    const Judete county = db.first<Judete>(where("cod = ?", firma.codjud)).value_or(Judete());
    if (county.hasSectors() == trim(firma.sector).empty())
        throw Refusal("Neconcordanta intre sector si judetul selectat !");
}

ExemptionBoxes ExemptionBoxes::of(const Firma& firma)
{
    return {firma.bifa_cam != 0, firma.bifa_agcon == agricultureSector, firma.bifa_agcon == itSector};
}

void ExemptionBoxes::storeInto(Firma& firma, Box changed) const
{
    firma.bifa_cam = scheme;
    if (!scheme)
        firma.bifa_agcon = noSector;
    else if (!agriculture && !it)
        firma.bifa_agcon = constructionSector;
    else if (agriculture != it)
        firma.bifa_agcon = agriculture ? agricultureSector : itSector;
    else if (changed != Scheme)
        firma.bifa_agcon = changed == Agriculture ? agricultureSector : itSector;
}

Number riskOfOldActivity(const Reader& db, const std::string& code)
{
    return db.first<Caen>(where("cod = ?", code)).value_or(Caen()).tarif;
}

} // namespace brv
