#pragma once

#include "tables/arhiva.h"

#include <functional>
#include <vector>

namespace brv {

/// A column of figures of the personal sheet.
struct PersonalColumn {
    using Quantity = std::function<Number(const Arhiva1&)>;
    enum Unit { Money, Hours, Days, Coefficient };

    std::string heading;
    Quantity quantity;
    Unit unit = Money;
    /// Null in a column that is always shown; else the column may be dropped where this is always 0.
    Quantity presence = {};
    /// Of a bonus, written before its amount.
    Quantity percent = {};
};

/// From the hours worked to the rest to pay.
std::vector<PersonalColumn> personalColumns();

} // namespace brv
