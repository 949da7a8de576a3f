#pragma once

#include "platform/database/table.h"

namespace brv {

#define CONCMED_FIELDS(X)                                                                    \
    X(Int, cod, 9, 0, "Cod")                                                                 \
    X(Int, coda, 9, 0, "Cod angajat")                                                        \
    /* The payroll month, as `Month::serial` */                                              \
    X(Int, luna, 6, 0, "Luna")                                                               \
    X(Date, data, 10, 0, "Data incepere")                                                    \
    X(Date, data2, 10, 0, "Data acordare")                                                   \
    X(Date, data3, 10, 0, "Data sfarsit")                                                    \
    X(Date, data4, 10, 0, "D. aviz")                                                         \
    X(Text, serie, 10, 0, "Serie")                                                           \
    X(Text, numar, 15, 0, "Numar")                                                           \
    /* The certificate with which the illness began */                                       \
    X(Flag, contin, 1, 0, "continuare")                                                      \
    X(Text, seriei, 10, 0, "Serie CM initial")                                               \
    X(Text, numari, 15, 0, "Nr. CM initial")                                                 \
    X(Date, data_cmi, 10, 0, "Data CM initial")                                              \
    /* The indemnity code */                                                                 \
    X(Int, tip, 2, 0, "Cod")                                                                 \
    /* 1 family doctor, 2 hospital, 3 outpatient clinic, 4 health house */                   \
    X(Int, loc, 1, 0, "Loc prescriere")                                                      \
    X(Flag, internare, 1, 0, "internare")                                                    \
    X(Flag, p_n_san1, 1, 0, "prg national")                                                  \
    /* Days */                                                                               \
    X(Num, zile, 3, 0, "Zile")                                                               \
    X(Num, zilelucr, 3, 0, "Zile lucr.decont")                                               \
    X(Num, zilefirma, 3, 0, "Zile firma")                                                    \
    X(Num, zilecas, 3, 0, "Zile FNUASS")                                                     \
    X(Num, z_ne_f, 2, 0, "Zile nedecontate firma")                                           \
    X(Num, z_ne_c, 2, 0, "Zile nedecontate FNUASS")                                          \
    /* Money */                                                                              \
    X(Num, baza, 12, 0, "Baza (medie)")                                                      \
    X(Num, zmed, 3, 0, "Zile (medie)")                                                       \
    X(Num, medie, 14, 4, "Medie")                                                            \
    X(Num, procent, 3, 0, "Procent")                                                         \
    X(Num, sumafirma, 12, 0, "Suma firma")                                                   \
    X(Num, sumacas, 12, 0, "Suma FNUASS")                                                    \
    X(Num, dif_20a, 12, 0, "Dif. firma")                                                     \
    X(Num, dif_21a, 12, 0, "Dif. FNUASS")                                                    \
    /* What the doctor wrote */                                                              \
    X(Text, cod_urg, 3, 0, "Cod urgenta")                                                    \
    X(Text, cod_urg1, 3, 0, "Cod diagnostic")                                                \
    X(Text, cod_contag, 2, 0, "Cod infectocontagioasa")                                      \
    X(Text, medic, 10, 0, "Nr. aviz medic expert")                                           \
    X(Text, cnpcopil, 13, 0, "CNP/CIS copil ingrijit")                                       \
    X(Text, numemedic, 60, 0, "Nume medic")                                                  \
    X(Text, parafa, 10, 0, "Cod parafa")                                                     \
    X(Text, densan, 60, 0, "Nume unitate sanitara")                                          \
    X(Text, cuisan, 13, 0, "CUI unitate sanitara")                                           \
    /* Empty in an initial report; "M" changed, "A" added, "S" withdrawn */                  \
    X(Text, tipr, 1, 0, "Tip rectificare")                                                   \
    /* Left by the calculation: the contribution regime "A" or "B", and in early 2024 the */ \
    /* day on which an illness that outlasted the change of the health contribution ended */ \
    X(Text, cas_cm, 1, 0, "Regim contributii")                                               \
    X(Date, data5, 10, 0, "Sfarsit episod")

/// A medical-leave certificate of one contract, settled in one payroll month.
struct Concmed {
    BRV_ROW(CONCMED_FIELDS)
};

#define VENANT_FIELDS(X)              \
    X(Int, coda, 9, 0, "Cod angajat") \
    X(Int, luna, 2, 0, "Luna")        \
    X(Int, an, 4, 0, "An")            \
    X(Num, zile, 2, 0, "Zile")        \
    X(Num, zilecm, 2, 0, "Zilecm")    \
    X(Num, salar, 12, 0, "Salar")     \
    X(Num, sumacm, 12, 0, "Sumacm")   \
    /* For the holiday-pay average */ \
    X(Num, zreal, 2, 0, "Zile R.")    \
    X(Num, realiz, 12, 0, "Realiz+Sp")

/// The income of an earlier month, typed in where the archive lacks it.
struct Venant {
    BRV_ROW(VENANT_FIELDS)
};

#define TIPCM_FIELDS(X)             \
    X(Int, cod, 2, 0, "Cod")        \
    X(Text, den, 60, 0, "Denumire") \
    X(Num, proc, 3, 0, "Procent")

/// An indemnity code of OUG 158/2005 and the percent of the average that it pays.
struct Tipcm {
    BRV_ROW(TIPCM_FIELDS)
};

/// The same for the years before 2006, whose codes meant other things.
struct Tipconc : Tipcm {
    static const Table& table();
};

#define DECLCM_FIELDS(X)                  \
    X(Date, zi, 10, 0, "Data raportarii") \
    X(Int, cod, 9, 0, "Certificat")

/// A certificate's place in the report of one day to the health house.
struct Declcm {
    BRV_ROW(DECLCM_FIELDS)
};

} // namespace brv
