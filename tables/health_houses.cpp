/*
 * Defines two shared tables whose indexes start with the company and end with the month.
 */
#include "tables/health_houses.h"

namespace brv {

BRV_TABLE(Declsan, "declsan", DECLSAN_FIELDS, .home = Home::Shared, .indexes = {"firma, an, luna"});
BRV_TABLE(Platisan, "platisan", PLATISAN_FIELDS, .home = Home::Shared, .indexes = {"firma, jud, lunan"});

} // namespace brv
