#pragma once

#include "platform/date.h"

#include <vector>

namespace brv::d112 {

/// Whether a declaration corrects an earlier one, and why.
struct Rectification {
    static constexpr int unstated = 6;

    bool rectifies = false;
    /// A position in the month's list of kinds, from 1.
    int kind = unstated;

    /// What the month's declaration says of the kind; 0 is nothing.
    int tip_rec(Month month) const;
};

struct RectificationKinds {
    std::vector<std::string> names;
    int usual;
};

RectificationKinds rectificationKinds(Month month);

} // namespace brv::d112
