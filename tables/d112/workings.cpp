#include "tables/d112/workings.h"

namespace brv {

BRV_TABLE(D112c, "d112c", D112C_FIELDS, .home = Home::Shared, .unique = "cod", .delivered = true);
BRV_TABLE(X2019, "x2019", X2019_FIELDS, .indexes = {"ln"});

} // namespace brv
