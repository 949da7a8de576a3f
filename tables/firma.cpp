#include "tables/firma.h"

namespace brv {

BRV_TABLE(Firma, "firma", FIRMA_FIELDS, .home = Home::Company);

} // namespace brv
