#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "payroll/month_rates.h"

#include <functional>
#include <set>

namespace brv {

/// Whom a run calculates.
struct Selection {
    enum Kind { Everybody, Workplace, Contract };

    Kind kind = Everybody;
    /// A `locm` or a `coda`.
    int code = 0;

    /// The rows of `sal` or of `arhiva1` that belong to it.
    Query narrow(const Query& rows = {}) const;
};

/// Rebuilds the D112 tables of the working month from the archive, inside the run's transaction. It
/// ends every pass of a month from 2011 on; `app/` supplies it, since it lives in a room above. It is
/// told the `coda` of the contracts just walked, and returns the errors to show after the commit.
using DeclarationStep =
    std::function<std::vector<std::string>(Transaction&, const Office&, Pass, const std::set<int>& walked)>;

/// Calculates the working month in one transaction, both passes of an exempt-sector company
/// included, and then previews the warnings. False when the user chose not to go on; a closed month,
/// a busy database or a missing period throws a `Refusal`. Either way nothing has changed then.
bool faCalcule(const Office& office, Dialogue& user, Selection selection, const DeclarationStep& calcD112);

} // namespace brv
