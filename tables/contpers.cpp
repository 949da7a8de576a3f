#include "tables/contpers.h"

namespace brv {

BRV_TABLE(Contpers, "contpers", CONTPERS_FIELDS, .unique = "coda");

} // namespace brv
