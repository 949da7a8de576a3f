/*
 * Defines two tables with default options, so neither declares an index or unique key.
 */
#include "tables/health_sheet.h"

namespace brv {

BRV_TABLE(Agedeb, "agedeb", AGEDEB_FIELDS);
BRV_TABLE(Viram, "viram", VIRAM_FIELDS);

} // namespace brv
