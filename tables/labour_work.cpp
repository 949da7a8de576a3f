/*
 * Defines two working tables with the default home and one shared, delivered list of obligations.
 */
#include "tables/labour_work.h"

namespace brv {

BRV_TABLE(Decldm, "decldm", DECLDM_FIELDS);
BRV_TABLE(Detsalcas, "detsalcas", DETSALCAS_FIELDS, .unique = "an, luna, coda");
BRV_TABLE(Decl100, "decl100", DECL100_FIELDS, .home = Home::Shared, .unique = "cod", .delivered = true);

} // namespace brv
