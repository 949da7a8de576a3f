#include "tables/coefic.h"

namespace brv {

BRV_TABLE(Coefic, "coefic", COEFIC_FIELDS, .indexes = {"luna"});

} // namespace brv
