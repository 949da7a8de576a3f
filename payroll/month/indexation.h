#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

namespace brv {

struct Indexation {
    /// The numbers are those of the activity log.
    enum Kind { Percent = 1, Amount = 2 };

    Kind kind = Percent;
    Number value = 100;
};

/// In whole lei; old lei in whole thousands.
Number indexed(const Number& basePay, const Indexation& raise, Month month);

/// Asks, and raises the base pay of every contract of the workplace.
void indexWages(const Office& office, Dialogue& user, int workplace, const Indexation& raise);

} // namespace brv
