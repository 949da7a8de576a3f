#pragma once

#include "frame/office.h"

namespace brv {

/// When a company paid its health contributions to the county houses, before 2011.
struct PaymentSchedule {
    /// 0 monthly, 1 quarterly, 2 half-yearly.
    int trimsan = 0;
    /// A period is paid in the month after it, not in its last month.
    bool plataurm = false;

    /// The month in which the contributions of `earned` are paid.
    Month paymentMonthOf(Month earned) const;
    bool isPaymentMonth(Month month) const;
    /// What a payment month leaves unpaid of its own contribution.
    Number deferred(const Number& dueForMonth) const { return plataurm ? dueForMonth : Number(); }
};

/// Rewrites the current company's `platisan`, and the balances and payments of its `declsan`, as if
/// everything due from 2007 on had been paid on that schedule.
void rebuildHealthPayments(const Office& office, PaymentSchedule schedule);

} // namespace brv
