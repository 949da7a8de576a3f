/*
 * Defines six shared tables of the installation; `soc` and `users` are the two not marked as
 * delivered.
 */
#include "tables/installation.h"

namespace brv {

BRV_TABLE(Soc, "soc", SOC_FIELDS, .home = Home::Shared, .unique = "cod");
// Rows in the old form have no name, so `nume` cannot identify every row.
BRV_TABLE(Users, "users", USERS_FIELDS, .home = Home::Shared);
BRV_TABLE(Refresh, "refresh", REFRESH_FIELDS, .home = Home::Shared, .delivered = true);
BRV_TABLE(Meniu, "meniu", MENIU_FIELDS, .home = Home::Shared, .delivered = true);
BRV_TABLE(Luni, "luni", LUNI_FIELDS, .home = Home::Shared, .delivered = true);
BRV_TABLE(Formatsan, "formatsan", FORMATSAN_FIELDS, .home = Home::Shared, .delivered = true);

} // namespace brv
