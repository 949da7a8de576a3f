#include "tables/unemployment_declaration.h"

namespace brv {

BRV_TABLE(Cap1, "cap1", CAP1_FIELDS);
BRV_TABLE(Cap2, "cap2", CAP2_FIELDS, .unique = "forma");

} // namespace brv
