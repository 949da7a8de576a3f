#pragma once

#include "reports/lists/list_run.h"

#include <map>

namespace brv {

/// What is owed to one budget under one code of `d112c`.
struct Obligation {
    std::string account;
    Number due, deductible, exempt, toPay;
};

/// The employer's contribution for leave and indemnities, up to 2017.
constexpr int sickLeaveFundCode = 439;

/// By code, summed over the months: as the D112 declared them, and before 2011 as the archive gives
/// them.
std::map<int, Obligation> obligationsOf(const Reader& db, MonthRange months);

/// The quarter, half-year or year that holds the month; before 2007 always the month alone.
MonthRange paymentMonths(Month month, PaymentPeriod period);

void printPaymentOrders(ListRun& run);

} // namespace brv
