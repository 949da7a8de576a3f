#include "reports/banks/bank_formats.h"

namespace brv {
namespace {

std::string explanation(const PaymentOrder& order, const std::string& monthName)
{
    return cat(order.kind == PaymentKind::Advance ? "Avans " : "Salariu ", monthName, " ", order.month.year);
}

} // namespace

Workbook romexterraSheet(const PaymentOrder& order, const Payments& payments, const std::string& monthName)
{
    Workbook book{"op"};
    book.addRow({"Formular tip", "OPSS"});
    book.addRow();
    book.addRow({"Nr OP", "Data (zz.ll.aaaa)", "Suma", "Cont Plata", "Beneficiar", "Cont Beneficiar",
                 "Cod Banca Beneficiar", "Explicatie"});
    std::int64_t number = order.documentNumber;
    for (const Payment& payment : payments)
        book.addRow({number++, order.documentDate.text('.'), payment.amount, order.companyCode, payment.name,
                     payment.account, "", explanation(order, monthName)});
    return book;
}

Workbook ingSheet(const PaymentOrder& order, const Payments& payments, const std::string& monthName)
{
    Workbook book;
    for (const Payment& payment : payments)
        book.addRow({payment.name, payment.account, payment.amount, explanation(order, monthName)});
    return book;
}

} // namespace brv
