#include "frame/working_norm.h"

namespace brv {

Number hoursPerDay(const Sal& row)
{
    return row.oren > 0 ? quotientOrZero(row.oren, row.imp_ca)
                        : Number(row.norma ? row.fdsancas : row.tcimp1);
}

Number hoursPerMonth(const Sal& row)
{
    return row.oren > 0 ? Number(row.oren) : row.imp_ca * hoursPerDay(row);
}

} // namespace brv
