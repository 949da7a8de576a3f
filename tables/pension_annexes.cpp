#include "tables/pension_annexes.h"

namespace brv {

BRV_TABLE(Anexa, "anexa", ANEXA_FIELDS);
BRV_TABLE(AnexaTotal, "total", ANEXA_TOTAL_FIELDS);

} // namespace brv
