#pragma once

#include "platform/database/database.h"
#include "tables/firma.h"

namespace brv {

/// The only legal-form prefix that takes a suffix.
constexpr int tradingCompanyPrefix = 1;

/// Throws `Refusal` when the legal form or the address contradicts itself.
void checkIdentity(const Reader& db, const Firma& firma);

/// The three boxes behind `bifa_cam` and `bifa_agcon`.
struct ExemptionBoxes {
    enum Box { Scheme, Agriculture, It };

    bool scheme = false, agriculture = false, it = false;

    static ExemptionBoxes of(const Firma& firma);
    /// With both sectors ticked, the one ticked last holds.
    void storeInto(Firma& firma, Box changed) const;
};

/// The work-accident percent of an activity code from before 2008; 0 for an unknown one.
Number riskOfOldActivity(const Reader& db, const std::string& code);

} // namespace brv
