#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

#include <set>

namespace brv {

/// What the calculation has just done to the archive. As it stands: nothing, a mere rebuild.
struct ArchiveChange {
    /// 0 the only pass, 1 the pass without the sector's exemptions, 2 the final figures.
    int x2019 = 2;
    /// The contracts that the pass has calculated, by `coda`.
    std::set<int> contracts = {};
};

/// Replaces the month's declaration with what its archive now gives. Returns the errors that the
/// user must be shown once the transaction is over; they do not stop the work.
[[nodiscard]] std::vector<std::string> calcD112(Transaction& tx, const Office& office, Month month,
                                                const ArchiveChange& change = {});

/// Computes the month in a transaction of its own, when it has no declaration yet or when forced.
/// Throws a `Refusal` when it cannot, and then the earlier rows stand.
void verifDecl112(const Office& office, Dialogue& user, Month month, bool force = false);

} // namespace brv
