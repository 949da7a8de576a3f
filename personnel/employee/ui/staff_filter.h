#pragma once

#include "frame/ui/controls.h"
#include "platform/database/query.h"
#include "tables/sal.h"

namespace brv::employee {

/// The filter page: one workplace, one contract kind, one work group, in any combination.
class StaffFilter {
public:
    Controls controls();
    /// Proposes the values of the contract, and leaves the ticks as they are.
    void presetFrom(const Sal& contract);
    Query narrow(Query rows) const;

private:
    bool byWorkplace = false, byKind = false, byGroup = false;
    int workplace = 0;
    std::string kind = "CM", workGroup;
};

} // namespace brv::employee
