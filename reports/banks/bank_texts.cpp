#include "reports/banks/bank_formats.h"

#include "platform/formats/windows1250.h"
#include "platform/text.h"

#include <algorithm>

namespace brv {
namespace {

constexpr const char* lineEnd = "\r\n";

/// Cut or filled to its width, and unable to break its line.
std::string field(std::string text, int width)
{
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    return padRight(left(text, width), width);
}

std::string quotedField(const std::string& text, int width)
{
    return cat("\"", field(replaceAll(text, "\"", " "), width), "\"");
}

std::string digits(const Number& number, int width, char fill, std::string_view name = "suma")
{
    if (length(number.text(0)) > width)
        throw NumberTooWide(number, name);
    return padLeft(number.text(0), width, fill);
}

std::string bancPostLine(const Payment& payment)
{
    return cat(quotedField(payment.name, 25), " ", quotedField(payment.cnp, 16), "  ",
               quotedField(payment.account, 24), " ", payment.amount.text(0), lineEnd);
}

} // namespace

std::string yymmdd(Date date)
{
    return zeroFata(date.yyyymmdd() % 1'000'000, 6);
}

std::string brdText(const PaymentOrder& order, const Payments& payments)
{
    constexpr int codeWidth = 15, amountWidth = 13;
    if (length(order.companyCode) > codeWidth)
        throw Refusal("Cod firma prea lung !");
    const std::string company = field(padLeft(order.companyCode, codeWidth, '0'), codeWidth);
    const std::string date = yymmdd(order.documentDate);

    std::string text = cat(company, "RON1", date, digits(payments.size() + 2, 6, '0', "linii"), "2", lineEnd);
    for (const Payment& payment : payments)
        text += cat(field(payment.account, 24), digits(payment.amount * 100, amountWidth, '0'), lineEnd);
    text += cat(company, digits(totalOf(payments) * 100, amountWidth, '0', "total"), "1", date);
    return toWindows1250(text);
}

std::string bancPostText(const Payments& payments)
{
    std::string text;
    for (const Payment& payment : payments)
        text += bancPostLine(payment);
    return toWindows1250(text + bancPostLine({.account = "TOTAL", .amount = totalOf(payments)}));
}

std::string alphaBankText(const PaymentOrder& order, const Payments& payments)
{
    const std::string head = field(order.companyCode, 11) + zeroFata(order.documentDate.yyyymmdd(), 8);
    const std::string purpose = field(order.kind == PaymentKind::RestToPay ? "LICHIDARE" : "AVANS", 22);
    std::string text;
    for (const Payment& payment : payments)
        text += cat(head, field(payment.account, 16), digits(payment.amount, 12, ' '), purpose, lineEnd);
    return toWindows1250(text);
}

} // namespace brv
