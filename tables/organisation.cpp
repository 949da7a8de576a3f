#include "tables/organisation.h"

namespace brv {

BRV_TABLE(Filiale, "filiale", FILIALE_FIELDS, .unique = "cod");
BRV_TABLE(Locf, "locf", LOCF_FIELDS, .unique = "codl");
BRV_TABLE(District, "district", NAMED_CODE_FIELDS);
BRV_TABLE(Roluri, "roluri", NAMED_CODE_FIELDS);

} // namespace brv
