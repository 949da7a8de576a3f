#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "reports/banks/payment_order.h"

#include <functional>

namespace brv {

/// The order with which "Card Bancar" opens: the bank's settings as last used, the working month,
/// whose pay is the one paid out, and today's date on the document.
PaymentOrder proposedPaymentOrder(const Office& office);

/// Where the order's file goes: BRD's into the bank's folder, as "agent.txt", which its programs read;
/// every other bank's into the export folder, under the bank's, the payment's, the company's and the
/// month's name, so that no other month or company takes its place.
Path bankFile(const Office& office, const PaymentOrder& order);

/// Keeps the bank, the payer's code and the document's type and number for the next opening of the
/// window, trimmed; says so when the settings cannot be written.
void rememberPaymentOrder(const Office& office, Dialogue& user, PaymentOrder& order);

/// Shows a text file for editing and returns when the user has closed it.
using TextEditor = std::function<void(const Path&)>;

/// Remembers the order's settings, tells whom the file pays and leaves out, asks before replacing a file,
/// then writes its bank's file and shows or prints it. Throws a `Refusal` before anything half-written
/// is left.
void payThroughBank(const Office& office, Dialogue& user, PaymentOrder& order, const TextEditor& edit);

} // namespace brv
