#include "tables/sal.h"

namespace brv {

BRV_TABLE(Sal, "sal", SAL_FIELDS, .unique = "coda");
BRV_TABLE(Sal2, "sal2", SAL2_FIELDS, .unique = "coda, codp");

Sal newContract()
{
    Sal row;
    row.cm = "CM";
    row.norma = true;
    row.gr = "3";
    row.san = "D";
    row.asig = true;
    row.tcimp1 = 2;
    row.coefr = 1;
    row.tipas = 1;
    return row;
}

} // namespace brv
