#include "tables/d112/employer.h"

namespace brv {

BRV_TABLE(Declunic, "declunic", DECLUNIC_FIELDS, .indexes = {"ln"});
BRV_TABLE(Angajator, "angajator", ANGAJATOR_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorA, "angajatora", ANGAJATORA_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorB, "angajatorb", ANGAJATORB_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorC1, "angajatorc1", ANGAJATORC1_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorC2, "angajatorc2", ANGAJATORC2_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorC3, "angajatorc3", ANGAJATORC3_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorC4, "angajatorc4", ANGAJATORC4_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorC5, "angajatorc5", ANGAJATORC5_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorC6, "angajatorc6", ANGAJATORC6_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorC7, "angajatorc7", ANGAJATORC7_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorD, "angajatord", ANGAJATORD_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorE1, "angajatore1", ANGAJATORE1_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorE4, "angajatore4", ANGAJATORE4_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorF1, "angajatorf1", ANGAJATORF1_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorF2, "angajatorf2", ANGAJATORF2_FIELDS, .indexes = {"ln"});
BRV_TABLE(AngajatorG, "angajatorg", ANGAJATORG_FIELDS, .indexes = {"ln"});

} // namespace brv
