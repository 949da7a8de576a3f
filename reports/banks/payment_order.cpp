#include "reports/banks/payment_order.h"

#include "platform/report/report.h"
#include "platform/text.h"
#include "tables/arhiva.h"
#include "tables/contpers.h"
#include "tables/months.h"

#include <functional>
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

/// Why the bank's file cannot carry that account; empty when it can.
std::string refusalOf(Bank bank, std::string_view account)
{
    if (account.empty())
        return "fara cont";
    switch (bank) {
    case Bank::Brd: return isBrdAccount(account) ? "" : "contul nu este la BRD";
    case Bank::Ing: return isRomanianIban(account) ? "" : "contul nu este un IBAN RO de 24 de caractere";
    case Bank::Romexterra: return "";
    default: return isBrdAccount(account) ? "contul este la BRD" : "";
    }
}

/// What the person is owed, whether or not this bank's file can pay it.
Number owedFor(const Sal& row, const PaymentOrder& order)
{
    switch (order.kind) {
    case PaymentKind::Advance:
        return order.bank == Bank::Ing && order.withNetPremiums ? row.avans + row.mspssn : Number(row.avans);
    case PaymentKind::RestToPay: return row.restpl;
    case PaymentKind::Premiums: return row.premii;
    }
    return {};
}

/// Why the file leaves out somebody who is owed; empty when it pays him.
std::string exclusionOf(const Sal& row, const PaymentOrder& order, std::string_view account)
{
    if (order.kind == PaymentKind::RestToPay && order.bank == Bank::Brd && row.cm != "CM")
        return cat("contract ", row.cm, ", nu CM");
    if (order.kind == PaymentKind::Premiums && order.isWorkbook())
        return "premiile nu se platesc prin aceasta foaie";
    return refusalOf(order.bank, account);
}

/// Every person owed something by the order, in name order, with the reason when the file leaves him out.
void walkOwed(const Reader& db, const PaymentOrder& order,
              const std::function<void(Payment, const std::string& reason)>& visit)
{
    std::map<int, std::string> accounts;
    for (const Contpers& row : db.select<Contpers>())
        accounts[row.coda] = trim(row.cont);

    const auto consider = [&](const Sal& row) {
        const Number amount = owedFor(row, order);
        const std::string& account = accounts[row.coda];
        if (amount > 0)
            visit({fullName(row), row.cnp, account, amount}, exclusionOf(row, order, account));
    };
    if (order.kind == PaymentKind::RestToPay || order.isWorkbook())
        db.forEach<Arhiva1>(inMonth(order.month).orderBy("nume, prenume"), consider);
    else
        db.forEach<Sal>(orderBy("nume, prenume"), consider);
}

} // namespace

std::vector<Payment> paymentsOf(const Reader& db, const PaymentOrder& order)
{
    std::vector<Payment> payments;
    walkOwed(db, order, [&](Payment owed, const std::string& reason) {
        if (reason.empty())
            payments.push_back(std::move(owed));
    });
    return payments;
}

std::vector<Omission> omissionsOf(const Reader& db, const PaymentOrder& order)
{
    std::vector<Omission> omissions;
    walkOwed(db, order, [&](Payment owed, const std::string& reason) {
        if (!reason.empty())
            omissions.push_back({std::move(owed), reason});
    });
    return omissions;
}

std::string omissionNotice(const PaymentOrder& order, const std::vector<Payment>& paid,
                           const std::vector<Omission>& leftOut)
{
    if (leftOut.empty())
        return {};
    constexpr const char* owedAs[] = {"avansuri", "rest de plata pe statul de plata", "premii"};
    // A message taller than the screen would hide its question.
    constexpr std::size_t namedAtMost = 15;
    Number owed = totalOf(paid), unnamed;
    std::string lines;
    for (std::size_t at = 0; at < leftOut.size(); ++at) {
        const Payment& person = leftOut[at].owed;
        owed += person.amount;
        if (at < namedAtMost)
            lines += cat(person.name, "  ", printed(person.amount), " lei  (", leftOut[at].reason, ")\n");
        else
            unnamed += person.amount;
    }
    if (leftOut.size() > namedAtMost)
        lines += cat("si inca ", leftOut.size() - namedAtMost, " cu ", printed(unnamed), " lei\n");
    const std::size_t everybody = paid.size() + leftOut.size();
    return cat("Fisierul nu cuprinde ", leftOut.size(), leftOut.size() == 1 ? " persoana" : " persoane",
               " din ", everybody, ":\n", lines, "\nTotal in fisier: ", printed(totalOf(paid)), " lei, din ",
               printed(owed), " lei ", owedAs[int(order.kind) - 1], ".\n\nScrieti fisierul fara ei ?");
}

Number totalOf(const std::vector<Payment>& payments)
{
    Number total;
    for (const Payment& payment : payments)
        total += payment.amount;
    return total;
}

} // namespace brv
