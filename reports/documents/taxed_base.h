#pragma once

#include "reports/employer_contributions.h"
#include "tables/arhiva.h"

#include <optional>

namespace brv {

/// The base on which the month's tax was computed, as the calculation stored it: with the taxable
/// tickets and every deduction of its month. Null for a row that stores none (a month before the single
/// declaration, or a service contract without a base), whose base a document derives from its results.
inline std::optional<Number> taxedBase(const Arhiva1& row)
{
    if (row.avn > 0 || (row.cm != "PS" && row.month() >= firstD112))
        return max(Number(row.avn), 0);
    return std::nullopt;
}

} // namespace brv
