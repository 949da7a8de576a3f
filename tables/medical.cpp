/*
 * Defines five tables, of which the two lists of indemnity codes are shared.
 */
#include "tables/medical.h"

namespace brv {

BRV_TABLE(Concmed, "concmed", CONCMED_FIELDS, .indexes = {"luna", "coda, luna"});
BRV_TABLE(Venant, "venant", VENANT_FIELDS, .indexes = {"coda"});
BRV_TABLE(Tipcm, "tipcm", TIPCM_FIELDS, .home = Home::Shared, .delivered = true);
// Takes the columns of `tipcm`, since `Tipconc` inherits its fields.
BRV_TABLE(Tipconc, "tipconc", TIPCM_FIELDS, .home = Home::Shared, .delivered = true);
BRV_TABLE(Declcm, "declcm", DECLCM_FIELDS, .unique = "cod");

} // namespace brv
