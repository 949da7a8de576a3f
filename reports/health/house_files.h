#pragma once

#include "frame/office.h"

// The tables that a county's health house took, and how they changed over the years.
namespace brv::health_house {

// Every row of every file names the month and the employer. A legal person has `cf` and its
// trade-register number, another employer `cnpa`; the later files take `codfisc` for both.
#define DECLARANT_FIELDS(X)                \
    X(Int, an, 4, 0, "An")                 \
    X(Int, ln, 2, 0, "Luna")               \
    X(Num, cf, 13, 0, "Cod fiscal")        \
    X(Num, cnpa, 13, 0, "CNP angajator")   \
    X(Text, codfisc, 13, 0, "Cod fiscal")  \
    X(Text, rj, 3, 0, "Reg. com. judet")   \
    X(Int, rn, 5, 0, "Reg. com. numar")    \
    X(Int, ra, 4, 0, "Reg. com. an")       \
    X(Text, nrep, 30, 0, "Nume declarant") \
    X(Text, prep, 30, 0, "Prenume declarant")

struct Declarant {
    DECLARANT_FIELDS(BRV_MEMBER)
    RowId rowid = 0;
};

Declarant declarantOf(const Firma& firma, Month month);

#define ASIG_FIELDS(X)                               \
    X(Num, cnp, 13, 0, "CNP")                        \
    X(Text, nume, 30, 0, "Nume")                     \
    X(Text, prenume, 30, 0, "Prenume")               \
    X(Text, cat, 3, 0, "Categorie")                  \
    X(Date, ang, 10, 0, "Data angajarii")            \
    X(Date, pl, 10, 0, "Data plecarii")              \
    X(Num, sdt, 12, 0, "Suma totala datorata")       \
    X(Num, sdl, 12, 0, "Suma datorata luna curenta") \
    X(Num, svt, 12, 0, "Suma totala virata")         \
    X(Num, svl, 12, 0, "Suma virata luna curenta")   \
    X(Int, coda, 10, 0, "Cod")                       \
    /* 1 with any day or hour in the month */        \
    X(Int, zile, 2, 0, "Zile")

/// An insured person, with what he owes and what was paid for him.
struct Asig : Declarant {
    ASIG_FIELDS(BRV_MEMBER)
    static const Table& table();
};

#define COASIG_FIELDS(X)                 \
    X(Num, cnp, 13, 0, "CNP asigurat")   \
    X(Num, cnpc, 13, 0, "CNP")           \
    X(Text, numec, 60, 0, "Nume")        \
    X(Text, prenumec, 60, 0, "Prenume")  \
    /* "S" a spouse, "P" anybody else */ \
    X(Text, tipc, 100, 0, "Calitate")

/// A dependant insured through an employee.
struct Coasig : Declarant {
    COASIG_FIELDS(BRV_MEMBER)
    static const Table& table();
};

#define ANGAJ_FIELDS(X)                                      \
    X(Text, casa, 100, 0, "Casa Sanatate")                   \
    X(Date, data, 10, 0, "Data")                             \
    X(Num, sdta, 15, 0, "Datorat total")                     \
    X(Num, sdla, 15, 0, "Datorat luna")                      \
    X(Num, svta, 15, 0, "Virat total")                       \
    X(Num, svla, 15, 0, "Virat luna")                        \
    /* The month's or the total, as the house asks for it */ \
    X(Num, sda, 15, 0, "Datorat angajator")                  \
    X(Num, sds, 15, 0, "Datorat asigurati")                  \
    X(Num, svs, 15, 0, "Virat asigurati")

/// The employer's declaration to one house.
struct Angaj : Declarant {
    ANGAJ_FIELDS(BRV_MEMBER)
    static const Table& table();
};

/// The forms of one period.
struct Forms {
    /// The columns of the three files.
    std::string_view insured, coInsured, employer;
    const char* listLayout;
    const char* declarationLayout;
    /// One amount due and one paid, the wider set of categories, and no list of movements.
    bool isSimplified = false;
    /// A person's contracts of one category make one row.
    bool mergesContracts = false;
};

const Forms& formsOf(Month month);

} // namespace brv::health_house
