#include "reports/banks/bank_formats.h"

#include "platform/text.h"
#include "tables/periods.h"

namespace brv {
namespace {

using Column = DbaseTable::Column;

/// The last month in old lei was paid in July, when the banks took only new ones.
constexpr Month paidAfterDenomination = denomination - 1;

Number leiAtTheBank(const Number& amount, const PaymentOrder& order)
{
    return order.month == paidAfterDenomination ? amount / oldLeiPerLeu : amount;
}

Column textColumn(std::string name, int width = 100)
{
    return {std::move(name), Kind::Text, width};
}

Column nameColumn(std::string name = "nume")
{
    return textColumn(std::move(name), 60);
}

Column codeColumn(std::string name)
{
    return {std::move(name), Kind::Num, 13};
}

Column amountColumn(int decimals = 0)
{
    return {"suma", Kind::Num, 15, decimals};
}

Column convertedAmountColumn(const PaymentOrder& order)
{
    return amountColumn(order.month == paidAfterDenomination ? 2 : 0);
}

} // namespace

DbaseTable raif(const Payments& payments)
{
    DbaseTable table{{textColumn("cont"), nameColumn(), amountColumn()}};
    for (const Payment& payment : payments)
        table.rows.push_back({payment.account, payment.name, payment.amount * 100});
    return table;
}

DbaseTable sursa(const PaymentOrder& order, const Payments& payments)
{
    DbaseTable table{{textColumn("cont"), amountColumn()}};
    Number total;
    for (const Payment& payment : payments) {
        const Number bani = round(leiAtTheBank(payment.amount, order) * 100);
        table.rows.push_back({payment.account, bani});
        total += bani;
    }
    table.rows.push_back({"", total});
    return table;
}

DbaseTable fcard(const PaymentOrder& order, const Payments& payments, Date today)
{
    DbaseTable table{{textColumn("codfirma"), textColumn("cont"), convertedAmountColumn(order),
                      textColumn("sens", 1), textColumn("data", 8), textColumn("cod", 2),
                      textColumn("stare", 1)}};
    for (const Payment& payment : payments)
        table.rows.push_back({order.companyCode, payment.account, leiAtTheBank(payment.amount, order), "C",
                              cat(today.yyyymmdd()), "00", "0"});
    return table;
}

DbaseTable bancarb(const Payments& payments)
{
    DbaseTable table{
        {{"nrcrt", Kind::Num, 7}, nameColumn(), codeColumn("cnp"), textColumn("cont"), amountColumn()}};
    for (const Payment& payment : payments)
        table.rows.push_back({table.rows.size() + 1, payment.name, Number::leading(payment.cnp),
                              payment.account, payment.amount * 100});
    return table;
}

DbaseTable model(const PaymentOrder& order, const Payments& payments, const std::string& monthName)
{
    const std::string date = cat(left(order.documentDate.text(), 6), left(yymmdd(order.documentDate), 2));
    const std::string explanation = cat(order.kind == PaymentKind::RestToPay ? "LICHIDARE" : "AVANS",
                                        " LUNA ", upper(monthName), " ANUL ", order.month.year);
    DbaseTable table{{codeColumn("nrdoc"), textColumn("datadoc", 8), textColumn("tipdoc"),
                      textColumn("contd"), textColumn("contc"), convertedAmountColumn(order),
                      textColumn("expl")}};
    for (const Payment& payment : payments)
        table.rows.push_back({order.documentNumber, date, order.documentType, order.companyCode,
                              payment.account, leiAtTheBank(payment.amount, order), explanation});
    return table;
}

DbaseTable card(const Payments& payments)
{
    DbaseTable table{
        {nameColumn(), textColumn("cont"), codeColumn("cnp"), amountColumn(), nameColumn("titular")}};
    for (const Payment& payment : payments)
        table.rows.push_back(
            {payment.name, payment.account, Number::leading(payment.cnp), payment.amount, payment.name});
    return table;
}

} // namespace brv
