#include "reports/banks/payment_order.h"

#include "platform/iban.h"
#include "platform/report/report.h"
#include "platform/text.h"
#include "tables/arhiva.h"
#include "tables/contpers.h"
#include "tables/months.h"

#include <functional>
#include <map>
#include <set>

namespace brv {
namespace {

// A Romanian IBAN has 24 characters; the bank's code stands in the four after the check digits.
bool isRomanianIban(std::string_view account)
{
    return length(account) == 24 && account.starts_with("RO") && isIban(account);
}

bool isBrdAccount(std::string_view account)
{
    return isRomanianIban(account) && account.substr(4, 4) == "BRDE";
}

/// Why the bank's file cannot carry that account; empty when it can. A bank refuses the whole file
/// for one account whose check digits fail, so such an account is never written.
std::string refusalOf(Bank bank, std::string_view account)
{
    if (account.empty())
        return "fara cont";
    if (!isIban(account))
        return "contul nu este un IBAN corect";
    switch (bank) {
    case Bank::Brd: return isBrdAccount(account) ? "" : "contul nu este la BRD";
    case Bank::Ing: return isRomanianIban(account) ? "" : "contul nu este un IBAN din Romania";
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
std::string exclusionOf(const Sal& row, const PaymentOrder& order, const Number& amount,
                        std::string_view account)
{
    // What a person owes the company is settled with him, never through the bank.
    if (amount < 0)
        return "suma negativa, nu se plateste";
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
        if (amount != 0)
            visit({fullName(row), row.cnp, account, amount}, exclusionOf(row, order, amount, account));
    };
    if (order.kind == PaymentKind::RestToPay || order.isWorkbook())
        db.forEach<Arhiva1>(inMonth(order.month).orderBy("nume, prenume"), consider);
    else
        db.forEach<Sal>(orderBy("nume, prenume"), consider);
}

} // namespace

const char* bankName(Bank bank)
{
    constexpr const char* names[] = {"Raiffeisen Huedin",
                                     "BRD",
                                     "Raiffeisen Cluj",
                                     "BCR",
                                     "Romaneasca",
                                     "Transilvania",
                                     "BancPost",
                                     "Alpha Bank",
                                     "Romexterra",
                                     "Transilvania dbf",
                                     "ING"};
    return names[int(bank) - 1];
}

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

    // A person with two contracts is one person to the bank and to the user: he is left out when
    // none of his sums is paid, and one of his contracts is when another is paid.
    std::set<std::string> everybody, paidPersons;
    const auto person = [](const Payment& payment) {
        return payment.cnp.empty() ? payment.name : payment.cnp;
    };
    for (const Payment& payment : paid)
        paidPersons.insert(person(payment));
    everybody = paidPersons;
    std::set<std::string> omitted;
    std::size_t contracts = 0;
    for (const Omission& omission : leftOut) {
        everybody.insert(person(omission.owed));
        if (paidPersons.contains(person(omission.owed)))
            ++contracts;
        else
            omitted.insert(person(omission.owed));
    }
    const auto persons = [](std::size_t count) { return cat(count, count == 1 ? " persoana" : " persoane"); };
    const std::string ofThePaid = contracts == 0
                                      ? ""
                                      : cat(contracts, contracts == 1 ? " contract al celor cuprinse"
                                                                      : " contracte ale celor cuprinse");

    std::string whom;
    if (everybody.empty())
        return cat("Nimanui nu i se datoreaza ", owedAs[int(order.kind) - 1],
                   ": fisierul nu cuprinde nicio plata.\n\nScrieti fisierul ?");
    if (leftOut.empty())
        whom = everybody.size() == 1 ? "Fisierul cuprinde persoana careia i se datoreaza.\n"
                                     : cat("Fisierul cuprinde toate cele ", persons(everybody.size()),
                                           " carora li se datoreaza.\n");
    else if (omitted.empty())
        whom = cat("Fisierul cuprinde toate cele ", persons(everybody.size()), ", dar nu ", ofThePaid, ":\n",
                   lines);
    else
        whom = cat("Fisierul nu cuprinde ", persons(omitted.size()), " din ", everybody.size(),
                   contracts == 0 ? "" : cat(", nici ", ofThePaid), ":\n", lines);
    return cat(whom, "\nTotal in fisier: ", printed(totalOf(paid)), " lei, din ", printed(owed), " lei ",
               owedAs[int(order.kind) - 1], ".\n\n",
               leftOut.empty() ? "Scrieti fisierul ?" : "Scrieti fisierul fara ei ?");
}

Number totalOf(const std::vector<Payment>& payments)
{
    Number total;
    for (const Payment& payment : payments)
        total += payment.amount;
    return total;
}

} // namespace brv
