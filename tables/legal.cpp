/*
 * Defines five shared tables of legal values; a row of `impded` gives the `cod` of its brackets in
 * `impded2`.
 */
#include "tables/legal.h"

namespace brv {

BRV_TABLE(Difproc, "difproc", DIFPROC_FIELDS, .home = Home::Shared);
BRV_TABLE(Impded, "impded", IMPDED_FIELDS, .home = Home::Shared);
BRV_TABLE(Impded2, "impded2", IMPDED2_FIELDS, .home = Home::Shared);
BRV_TABLE(Coefded, "coefded", COEFDED_FIELDS, .home = Home::Shared);
BRV_TABLE(Zilelib, "zilelib", ZILELIB_FIELDS, .home = Home::Shared);

} // namespace brv
