#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "tables/sal.h"

namespace brv {

/// Who gets an advance, and how much.
struct AdvanceRule {
    /// Without one, every workplace.
    std::optional<int> workplace;
    bool cm = true, cf = true, ps = false;
    Number percent = 40;
    /// Of the net pay of the last calculation, instead of the base pay.
    bool ofNetPay = false;
    /// The advance is a multiple of so many lei.
    int step = 1;
};

Number advanceOf(const Sal& contract, const AdvanceRule& rule);

/// The contracts that the rule leaves out keep the advance they have.
void computeAdvances(const Office& office, Dialogue& user, const AdvanceRule& rule);

} // namespace brv
