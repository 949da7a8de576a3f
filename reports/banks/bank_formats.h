#pragma once

#include "platform/formats/dbase.h"
#include "platform/formats/workbook.h"
#include "reports/banks/payment_order.h"

// What each bank's import takes. Texts are Windows-1250 bytes; an amount too wide for its place
// throws `NumberTooWide`.
namespace brv {

using Payments = std::vector<Payment>;

std::string brdText(const PaymentOrder& order, const Payments& payments);
std::string bancPostText(const Payments& payments);
std::string alphaBankText(const PaymentOrder& order, const Payments& payments);

/// Raiffeisen Huedin
DbaseTable raif(const Payments& payments);
/// Raiffeisen Cluj; the last row holds the total.
DbaseTable sursa(const PaymentOrder& order, const Payments& payments);
/// BCR
DbaseTable fcard(const PaymentOrder& order, const Payments& payments, Date today);
/// Banca Romaneasca
DbaseTable bancarb(const Payments& payments);
// The two formats of Banca Transilvania
DbaseTable model(const PaymentOrder& order, const Payments& payments, const std::string& monthName);
DbaseTable card(const Payments& payments);

Workbook romexterraSheet(const PaymentOrder& order, const Payments& payments, const std::string& monthName);
Workbook ingSheet(const PaymentOrder& order, const Payments& payments, const std::string& monthName);

/// "250331"
std::string yymmdd(Date date);

} // namespace brv
