#include "tables/d112/insured_b.h"

namespace brv {

BRV_TABLE(AsiguratB1, "asiguratb1", ASIGURATB1_FIELDS, .indexes = {"ln"});
BRV_TABLE(AsiguratB11, "asiguratb11", ASIGURATB11_FIELDS, .indexes = {"ln"});
BRV_TABLE(AsiguratB2, "asiguratb2", ASIGURATB2_FIELDS, .indexes = {"ln"});
BRV_TABLE(AsiguratB3, "asiguratb3", ASIGURATB3_FIELDS, .indexes = {"ln"});
BRV_TABLE(AsiguratB4, "asiguratb4", ASIGURATB4_FIELDS, .indexes = {"ln"});
BRV_TABLE(AsiguratB41, "asiguratb41", ASIGURATB41_FIELDS, .indexes = {"ln"});

} // namespace brv
