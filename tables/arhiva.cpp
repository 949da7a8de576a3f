#include "tables/arhiva.h"

namespace brv {

BRV_TABLE(Arhiva1, "arhiva1", ARHIVA1_FIELDS, .indexes = {"an, luna", "coda, an, luna", "cnp"});
BRV_TABLE(Arhiva2, "arhiva2", ARHIVA2_FIELDS, .indexes = {"an, luna"});
BRV_TABLE(Valid, "valid", VALID_FIELDS, .home = Home::Shared, .unique = "firma, ln");

} // namespace brv
