/*
 * Defines a single table, shared by the whole installation and marked as delivered.
 */
#include "tables/init_fis.h"

namespace brv {

BRV_TABLE(InitFis, "init_fis", INIT_FIS_FIELDS, .home = Home::Shared, .delivered = true);

} // namespace brv
