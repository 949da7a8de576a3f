#pragma once

#include "payroll/calculation/contributions.h"

// Construction, agriculture and IT. From July 2019 the exemption ends at a threshold, and never
// covers what the state supports; the pay beyond it is charged like anybody's.
namespace brv::calculation {

/// A contribution on the part of the pay that is charged in full, and on the exempt part.
struct Split {
    Number charged, exempt;
};

struct Exemption {
    /// `x_30000`
    Number threshold;
    /// Nothing when the whole base is exempt.
    std::optional<Split> pension, health;
};

/// Nothing unless the contract is exempted and this is the pass that shows it.
std::optional<Exemption> sectorExemption(const PayCase& c, const GrossPay& pay, const Contributions& due);

/// Replaces the contributions at the exempt rates by those of the split.
void charge(Contributions& due, const Exemption& exemption);

/// The tax on the part beyond the exemption; nothing when there is no such part.
std::optional<Number> taxBeyond(const Exemption& exemption, const PayCase& c, const GrossPay& pay,
                                const Contributions& due, const Number& deduction);

} // namespace brv::calculation
