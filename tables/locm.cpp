/*
 * Defines the workplace table, whose codes must be unique among live rows.
 */
#include "tables/locm.h"

namespace brv {

BRV_TABLE(Locm, "locm", LOCM_FIELDS, .uniqueAmongLive = "locm");

} // namespace brv
