#include "tables/production.h"

namespace brv {

BRV_TABLE(Produse, "produse", PRODUSE_FIELDS, .home = Home::Company);
BRV_TABLE(Faze, "faze", FAZE_FIELDS, .unique = "cod, nr");

} // namespace brv
