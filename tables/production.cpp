#include "tables/production.h"

namespace brv {

BRV_TABLE(Produse, "produse", PRODUSE_FIELDS, .home = Home::Company);
BRV_TABLE(Faze, "faze", FAZE_FIELDS, .unique = "cod, nr");
BRV_TABLE(Formatii, "formatii", FORMATII_FIELDS, .home = Home::Company);
BRV_TABLE(Comenzi, "comenzi", COMENZI_FIELDS, .home = Home::Company);
BRV_TABLE(Prodzi, "prodzi", PRODZI_FIELDS, .indexes = {"data"});
BRV_TABLE(Pontaje, "pontaje", PONTAJE_FIELDS, .indexes = {"data"});
BRV_TABLE(Pontaj, "pontaj", PONTAJ_FIELDS, .indexes = {"data"});
BRV_TABLE(Oreform, "oreform", OREFORM_FIELDS, .indexes = {"data"});

} // namespace brv
