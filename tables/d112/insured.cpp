#include "tables/d112/insured.h"

namespace brv {

BRV_TABLE(Asigurat, "asigurat", ASIGURAT_FIELDS, .indexes = {"ln"});
BRV_TABLE(Coasigurati, "coasigurati", COASIGURATI_FIELDS, .indexes = {"ln"});
BRV_TABLE(AsiguratA, "asigurata", ASIGURATA_FIELDS, .indexes = {"ln"});
BRV_TABLE(AsiguratA1, "asigurata1", ASIGURATA1_FIELDS, .indexes = {"ln"});
BRV_TABLE(AsiguratC, "asiguratc", ASIGURATC_FIELDS, .indexes = {"ln"});
BRV_TABLE(AsiguratD, "asiguratd", ASIGURATD_FIELDS, .indexes = {"ln"});

} // namespace brv
