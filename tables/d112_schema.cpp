#include "tables/d112_schema.h"

namespace brv {

BRV_TABLE(D112t, "d112t", D112T_FIELDS, .home = Home::Shared, .unique = "cod", .delivered = true);
BRV_TABLE(D112s, "d112s", D112S_FIELDS, .home = Home::Shared, .delivered = true);
BRV_TABLE(D112r, "d112r", D112R_FIELDS, .home = Home::Shared, .unique = "cod", .delivered = true);

} // namespace brv
