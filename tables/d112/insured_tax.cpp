#include "tables/d112/insured_tax.h"

namespace brv {

BRV_TABLE(AsiguratE1, "asigurate1", ASIGURATE1_FIELDS, .indexes = {"ln"});
BRV_TABLE(AsiguratE2, "asigurate2", ASIGURATE2_FIELDS, .indexes = {"ln"});
BRV_TABLE(AsiguratE3, "asigurate3", ASIGURATE3_FIELDS, .indexes = {"ln"});

} // namespace brv
