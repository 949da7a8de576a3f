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

/// By code, summed over the months: as they were declared. What a month before 2011 left undeclared
/// is worked out from its archive.
std::map<int, Obligation> obligationsOf(const Office& office, MonthRange months);

/// The quarter, half-year or year that holds the month; before 2007 always the month alone.
MonthRange paymentMonths(Month month, PaymentPeriod period);

void printPaymentOrders(ListRun& run);

} // namespace brv
