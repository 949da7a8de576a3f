#pragma once

#include "tables/labour_history.h"

// What one company keeps while it prepares the declarations before 2011.
namespace brv {

#define DECLDM_FIELDS(X)       \
    X(Int, an, 4, 0, "An")     \
    X(Int, luna, 2, 0, "Luna") \
    LABOUR_FIGURES(X)

/// The declaration to the labour directorate that was last worked on: one row.
struct Decldm {
    BRV_ROW(DECLDM_FIELDS)

    Month month() const { return {an, luna}; }
};

#define DETSALCAS_FIELDS(X)                     \
    X(Int, coda, 9, 0, "Angajat")               \
    X(Int, luna, 2, 0, "Luna")                  \
    X(Int, an, 4, 0, "An")                      \
    X(Num, sumadeces, 12, 0, "Suma deces")      \
    X(Num, pp_acc, 2, 0, "Zile acc.")           \
    X(Num, suma_facc, 12, 0, "Suma din FAAMBP") \
    X(Num, pp_boala, 2, 0, "Zile boala CAS")

/// What the pension annex needs of a contract's month and the archive does not have.
struct Detsalcas {
    BRV_ROW(DETSALCAS_FIELDS)
};

#define DECL100_FIELDS(X)                      \
    X(Int, cod, 2, 0, "Pozitie")               \
    X(Text, tip, 2, 0, "Tip")                  \
    X(Text, cod3, 3, 0, "Cod obligatie")       \
    X(Text, coddecl, 2, 0, "Cod in 2007")      \
    X(Text, codplata, 10, 0, "Cod bugetar")    \
    X(Text, cod2, 5, 0, "Inceputul numarului") \
    X(Text, final, 10, 0, "Sfarsitul randului")

/// One of the ten obligations of the D100, under the codes of the tax office's import files.
struct Decl100 {
    BRV_ROW(DECL100_FIELDS)
};

} // namespace brv
