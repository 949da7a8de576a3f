#pragma once

#include "platform/database/database.h"

namespace brv {

enum class Bank {
    RaiffeisenHuedin = 1,
    Brd,
    RaiffeisenCluj,
    Bcr,
    Romaneasca,
    Transilvania,
    BancPost,
    AlphaBank,
    Romexterra,
    TransilvaniaDbf,
    Ing,
};

enum class PaymentKind { Advance = 1, RestToPay, Premiums };

/// As the window lists it: "Raiffeisen Huedin", "BRD", ...
const char* bankName(Bank bank);

/// What the user asks of "Card Bancar".
struct PaymentOrder {
    Bank bank = Bank::RaiffeisenHuedin;
    PaymentKind kind = PaymentKind::Advance;
    Month month = {};
    std::string brdFolder = {};
    /// The company's code or account at the bank.
    std::string companyCode = {};
    std::string documentType = {};
    int documentNumber = 0;
    Date documentDate = {};
    /// "Copiere pe discheta". The two text variants clear it once they have copied.
    bool copy = false;
    /// ING's advance also pays `mspssn`.
    bool withNetPremiums = false;

    bool numbersItsDocument() const { return bank == Bank::Transilvania || bank == Bank::Romexterra; }
    /// Whether the file names the payer by "Cod/cont firma"; the two that number a document name his
    /// account, which must then be an IBAN.
    bool namesThePayer() const
    {
        return numbersItsDocument() || bank == Bank::Brd || bank == Bank::Bcr || bank == Bank::AlphaBank;
    }
    bool isWorkbook() const { return bank == Bank::Romexterra || bank == Bank::Ing; }
};

struct Payment {
    std::string name, cnp, account;
    Number amount;
};

/// Whom the order pays, in name order. People without an account that the bank takes are left out.
std::vector<Payment> paymentsOf(const Reader& db, const PaymentOrder& order);

/// Somebody whom the order owes but its file does not pay.
struct Omission {
    Payment owed;
    /// "fara cont", "cont la BRD", ...
    std::string reason;
};

/// Those whom `paymentsOf` leaves out although they are owed, in name order.
std::vector<Omission> omissionsOf(const Reader& db, const PaymentOrder& order);

/// What the user is asked before any file is written: whom it leaves out, with what amount and why, or
/// that it pays everybody, and the file's total beside the total owed.
std::string omissionNotice(const PaymentOrder& order, const std::vector<Payment>& paid,
                           const std::vector<Omission>& leftOut);

Number totalOf(const std::vector<Payment>& payments);

} // namespace brv
