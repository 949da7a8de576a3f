#include "tables/nomenclatures.h"

namespace brv {

BRV_TABLE(Judete, "judete", JUDETE_FIELDS, .home = Home::Shared, .unique = "cod", .delivered = true);
BRV_TABLE(Prefix, "prefix", LEGAL_FORM_FIELDS, .home = Home::Shared, .delivered = true);
BRV_TABLE(Sufix, "sufix", LEGAL_FORM_FIELDS, .home = Home::Shared, .delivered = true);
BRV_TABLE(Tari, "tari", TARI_FIELDS, .home = Home::Shared, .delivered = true);
BRV_TABLE(Tipid, "tipid", TIPID_FIELDS, .home = Home::Shared, .delivered = true);
BRV_TABLE(Condspec, "condspec", CONDSPEC_FIELDS, .home = Home::Shared, .delivered = true);

// The national lists start empty and are filled from the files of those who publish them.
BRV_TABLE(Caen, "caen", CAEN_FIELDS, .home = Home::Shared, .unique = "cod");
BRV_TABLE(Caenl, "caenl", CAENL_FIELDS, .home = Home::Shared, .unique = "cod");
BRV_TABLE(Cor, "cor", COR_FIELDS, .home = Home::Shared, .unique = "cod");
BRV_TABLE(Localitati, "localitati", LOCALITATI_FIELDS, .home = Home::Shared, .unique = "cod_siruta");

} // namespace brv
