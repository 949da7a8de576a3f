#pragma once

#include "d112/computation/arithmetic.h"
#include "tables/sal.h"

namespace brv {

/// The technical-unemployment indemnity of an earlier month. It is declared with the month in which it
/// was paid, but neither it nor its levies are among that month's results.
struct LateIndemnity {
    explicit LateIndemnity(const Sal& row) : gross(row.som32) {}

    Number pension() const { return d112::pensionOn(gross); }
    Number health() const { return d112::healthOn(gross); }
    Number taxable() const { return gross - d112::contributionsOn(gross); }
    Number tax() const { return d112::taxOnIndemnity(gross); }
    Number net() const { return taxable() - tax(); }

    Number gross;
};

} // namespace brv
