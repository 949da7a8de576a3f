#include "reports/banks/payment_order.h"

#include "platform/text.h"
#include "tables/arhiva.h"
#include "tables/contpers.h"
#include "tables/months.h"

#include <map>

namespace brv {
namespace {

bool isRomanianIban(std::string_view account)
{
    return length(account) == 24 && account.starts_with("RO");
}

bool isBrdAccount(std::string_view account)
{
    return isRomanianIban(account) && account.substr(4, 4) == "BRDE";
}

bool takes(Bank bank, std::string_view account)
{
    switch (bank) {
    case Bank::Brd: return isBrdAccount(account);
    case Bank::Ing: return isRomanianIban(account);
    case Bank::Romexterra: return !account.empty();
    default: return !account.empty() && !isBrdAccount(account);
    }
}

Number amountFor(const Sal& row, const PaymentOrder& order)
{
    switch (order.kind) {
    case PaymentKind::Advance:
        return order.bank == Bank::Ing && order.withNetPremiums ? row.avans + row.mspssn : Number(row.avans);
    case PaymentKind::RestToPay:
        return order.bank == Bank::Brd && row.cm != "CM" ? 0_lei : Number(row.restpl);
    case PaymentKind::Premiums: return order.isWorkbook() ? 0_lei : Number(row.premii);
    }
    return {};
}

} // namespace

std::vector<Payment> paymentsOf(const Reader& db, const PaymentOrder& order)
{
    std::map<int, std::string> accounts;
    for (const Contpers& row : db.select<Contpers>())
        accounts[row.coda] = trim(row.cont);

    std::vector<Payment> payments;
    const auto consider = [&](const Sal& row) {
        const Number amount = amountFor(row, order);
        if (amount > 0 && takes(order.bank, accounts[row.coda]))
            payments.push_back({fullName(row), row.cnp, accounts[row.coda], amount});
    };
    if (order.kind == PaymentKind::RestToPay || order.isWorkbook())
        db.forEach<Arhiva1>(inMonth(order.month).orderBy("nume, prenume"), consider);
    else
        db.forEach<Sal>(orderBy("nume, prenume"), consider);
    return payments;
}

Number totalOf(const std::vector<Payment>& payments)
{
    Number total;
    for (const Payment& payment : payments)
        total += payment.amount;
    return total;
}

} // namespace brv
