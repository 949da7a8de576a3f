#pragma once

#include "platform/database/table.h"

// The code lists that all companies share and that the program only reads.
namespace brv {

#define JUDETE_FIELDS(X)                       \
    X(Int, cod, 3, 0, "Cod")                   \
    X(Text, den, 30, 0, "Judet")               \
    X(Text, centru, 30, 0, "Resedinta")        \
    /* The health house, as the D112 has it */ \
    X(Text, abrev, 2, 0, "Casa Sanatate")      \
    /* The labour inspectorate's number */     \
    X(Int, codc, 2, 0, "Cod ITM")

/// A county and its health house.
struct Judete {
    BRV_ROW(JUDETE_FIELDS)

    /// The `cod` of the one row that is no county: the house of day labourers, who have none.
    static constexpr int dayLabourers = 992;
    bool hasSectors() const { return codc == 41; }
};

#define CAEN_FIELDS(X)                        \
    X(Text, cod, 4, 0, "Cod")                 \
    X(Text, descriere, 200, 0, "Denumire")    \
    X(Num, tarif, 6, 3, "Tarif pana in 2006") \
    X(Num, tarif2, 6, 3, "Tarif 2007")

/// An activity of the classification used before 2008, with its work-accident percents.
struct Caen {
    BRV_ROW(CAEN_FIELDS)
};

#define CAENL_FIELDS(X)                          \
    X(Text, cod, 4, 0, "Cod")                    \
    X(Text, den, 200, 0, "Denumire")             \
    X(Num, proc, 6, 3, "Tarif 2008")             \
    X(Num, proc2, 6, 3, "Tarif pana in 05/2013") \
    X(Num, proc3, 6, 3, "Tarif din 06/2013")

/// An activity of the classification used from 2008, with its work-accident percents.
struct Caenl {
    BRV_ROW(CAENL_FIELDS)
};

#define LEGAL_FORM_FIELDS(X) \
    X(Int, cod, 1, 0, "Cod") \
    X(Text, nume, 10, 0, "Nume")

/// The legal form written before a company's name.
struct Prefix {
    BRV_ROW(LEGAL_FORM_FIELDS)
};

/// The legal form written after a trading company's name.
struct Sufix {
    BRV_ROW(LEGAL_FORM_FIELDS)
};

#define COR_FIELDS(X)         \
    X(Text, cod, 6, 0, "Cod") \
    X(Text, nume, 150, 0, "Denumire")

/// An occupation of the national classification.
struct Cor {
    BRV_ROW(COR_FIELDS)
};

#define LOCALITATI_FIELDS(X)           \
    X(Int, cod_siruta, 6, 0, "SIRUTA") \
    X(Text, nume, 50, 0, "Localitate") \
    X(Int, cod_judet, 2, 0, "Judet")   \
    X(Int, cod_sup, 6, 0, "Apartine de")

/// A locality or an administrative unit. `cod_sup` is the unit it belongs to, and 0 for a county.
struct Localitati {
    BRV_ROW(LOCALITATI_FIELDS)
};

#define TARI_FIELDS(X)          \
    X(Text, abrev, 2, 0, "Cod") \
    X(Text, nume, 60, 0, "Tara")

/// A country, by its two letters in ISO 3166.
struct Tari {
    BRV_ROW(TARI_FIELDS)
};

#define TIPID_FIELDS(X)       \
    X(Text, tip, 3, 0, "Cod") \
    X(Text, den, 40, 0, "Act")

/// A kind of identity document.
struct Tipid {
    BRV_ROW(TIPID_FIELDS)
};

#define CONDSPEC_FIELDS(X)   \
    X(Int, cod, 1, 0, "Cod") \
    X(Text, text, 40, 0, "Categorie")

/// A category of special working conditions.
struct Condspec {
    BRV_ROW(CONDSPEC_FIELDS)
};

} // namespace brv
