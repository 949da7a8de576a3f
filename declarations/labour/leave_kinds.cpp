#include "declarations/labour/leave_kinds.h"

namespace brv::labour {

LeaveTotals leaveTotals(const Datesup& row, std::span<const LeaveKind> kinds)
{
    LeaveTotals totals;
    for (const LeaveKind& kind : kinds) {
        totals.cases += row.*kind.cases;
        totals.amount += row.*kind.amount;
        if (kind.days)
            totals.days += row.*kind.days;
    }
    return totals;
}

} // namespace brv::labour
