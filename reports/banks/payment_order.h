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

/// What the user is told before a file that leaves somebody out is written: who, with what amount and why,
/// and the file's total beside the total owed. Empty when the file pays everybody.
std::string omissionNotice(const PaymentOrder& order, const std::vector<Payment>& paid,
                           const std::vector<Omission>& leftOut);

Number totalOf(const std::vector<Payment>& payments);

} // namespace brv
