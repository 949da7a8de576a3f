#pragma once

#include "platform/date.h"

#include <string>

namespace brv {

enum class PaymentPeriod { Month = 1, Quarter, HalfYear, Year };

/// What the user has chosen in the lists dialog.
struct ListRequest {
    /// The month, or the first of a range that ends with `lastMonth`.
    Month month = {};
    Month lastMonth = {};
    /// Of the fiscal sheets.
    int year = 0;
    /// 0 when no workplace was on offer.
    int locm = 0;
    std::string denloc = {};
    /// "Toate"
    bool allWorkplaces = false;
    int coda = 0;
    std::string cnp = {};
    /// 1 or 2; its meaning goes with the kind.
    int option = 1;
    PaymentPeriod period = PaymentPeriod::Month;
    /// "Costuri estimative", "adeverinta", "luna curenta" or "rectificativa".
    bool extra = false;
    /// "Copiere pe discheta". A rule that has copied its files clears it.
    bool copy = false;

    /// 0 for all of them.
    int workplace() const { return allWorkplaces ? 0 : locm; }
};

} // namespace brv
