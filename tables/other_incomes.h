#pragma once

#include "platform/database/table.h"

// What the company pays to persons outside the payroll, for the D205.
namespace brv {

#define ALTEVEN_FIELDS(X)                           \
    X(Date, data, 10, 0, "Data")                    \
    X(Text, cnp, 13, 0, "CNP")                      \
    X(Int, filiala, 5, 0, "Filiala")                \
    X(Text, tipv, 2, 0, "Tip venit")                \
    X(Int, tipp, 1, 0, "Tip plata")                 \
    /* 0 unless the income is a salary */           \
    X(Int, tipf, 1, 0, "Tip functie")               \
    X(Num, castig, 12, 0, "Castig")                 \
    X(Num, pierd, 12, 0, "Pierdere")                \
    X(Num, vb, 12, 0, "Venit brut")                 \
    X(Num, ded, 12, 0, "Deduceri personale")        \
    X(Num, aded, 12, 0, "Alte deduceri")            \
    X(Num, baza, 12, 0, "Baza impozitare")          \
    X(Num, imp, 12, 0, "Impozit")                   \
    X(Num, divid_d, 12, 0, "Dividende distribuite") \
    X(Num, divid_p, 12, 0, "Dividende platite")     \
    X(Num, vb_natura, 12, 0, "Venit natura")        \
    X(Num, garantie, 12, 0, "Garantie")

/// One income paid.
struct Alteven {
    BRV_ROW(ALTEVEN_FIELDS)

    /// Values of `tipp`, and of `tipf`.
    static constexpr int advancePayment = 1, finalTax = 2;
    static constexpr int mainFunction = 1, otherFunction = 2;

    int type() const { return Number::leading(tipv).toInt(); }
    bool isGainOrLoss() const { return type() == 5 || type() == 6; }
    bool isSalary() const { return type() == 7; }
    bool isDividend() const { return type() == 8; }
};

#define ALTIANG_FIELDS(X)      \
    X(Text, cnp, 13, 0, "CNP") \
    X(Text, nume, 100, 0, "Nume")

/// A beneficiary who is not in the personnel file.
struct Altiang {
    BRV_ROW(ALTIANG_FIELDS)
};

#define TIPAVEN_FIELDS(X)     \
    X(Text, cod, 2, 0, "Cod") \
    X(Text, descriere, 196, 0, "Descriere")

/// An income type of the D205.
struct Tipaven {
    BRV_ROW(TIPAVEN_FIELDS)

    std::string title() const { return cod + ". " + descriere; }
};

} // namespace brv
