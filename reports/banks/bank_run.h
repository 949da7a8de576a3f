#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "reports/banks/payment_order.h"

#include <functional>

namespace brv {

/// The order with which "Card Bancar" opens: the bank's settings as last used, the working month,
/// whose pay is the one paid out, and today's date on the document.
PaymentOrder proposedPaymentOrder(const Office& office);

/// Shows a text file for editing and returns when the user has closed it.
using TextEditor = std::function<void(const Path&)>;

/// Remembers the order's settings, writes its bank's file and shows, prints or copies it. Throws a
/// `Refusal` before anything half-written is left.
void payThroughBank(const Office& office, Dialogue& user, PaymentOrder& order, const TextEditor& edit);

} // namespace brv
