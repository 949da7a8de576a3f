#include "tables/other_incomes.h"

namespace brv {

BRV_TABLE(Alteven, "alteven", ALTEVEN_FIELDS, .unique = "cnp, tipv, tipf, tipp, data");
BRV_TABLE(Altiang, "altiang", ALTIANG_FIELDS, .unique = "cnp");
BRV_TABLE(Tipaven, "tipaven", TIPAVEN_FIELDS, .home = Home::Shared, .unique = "cod", .delivered = true);

} // namespace brv
