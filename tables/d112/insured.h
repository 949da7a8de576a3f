#pragma once

#include "platform/database/table.h"

namespace brv {

// A field is named after its attribute in the declaration, which is its caption; `ln` is the month.

#define ASIGURAT_FIELDS(X)                                     \
    X(Int, ln, 4, 0, "Luna")                                   \
    X(Num, cnpasig, 13, 0, "cnpAsig")                          \
    X(Int, idasig, 6, 0, "idAsig")                             \
    X(Text, numeasig, 75, 0, "numeAsig")                       \
    X(Text, prenasig, 75, 0, "prenAsig")                       \
    X(Num, cnpant, 13, 0, "cnpAnt")                            \
    X(Text, numeant, 75, 0, "numeAnt")                         \
    X(Text, prenant, 75, 0, "prenAnt")                         \
    X(Date, dataang, 10, 0, "dataAng")                         \
    X(Date, datasf, 10, 0, "dataSf")                           \
    X(Text, casasn, 2, 0, "casaSn")                            \
    X(Int, asigci, 3, 0, "asigCI")                             \
    X(Int, asigso, 3, 0, "asigSO")                             \
    X(Int, asigscu, 3, 0, "asigScu")                           \
    X(Num, cisasig, 13, 0, "CIS")                              \
    X(Date, dataang1, 10, 0, "Data revenirii")                 \
    X(Int, asigexc, 3, 0, "asigExc")                           \
    X(Num, timp_e3, 15, 0, "Timp_E3")                          \
    X(Num, tcota_e4, 7, 2, "Tcota_E4")                         \
    X(Num, tsuma_e4, 15, 0, "Tsuma_E4")                        \
    X(Int, bifa_platanerezident, 3, 0, "bifa_plataNerezident") \
    X(Int, motivexc, 3, 0, "motivExc")                         \
    X(Int, bifa_pilon2, 3, 0, "bifa_pilon2")

/// One insured person. The other sections hold his `idasig` in `id`.
struct Asigurat {
    BRV_ROW(ASIGURAT_FIELDS)
};

#define COASIGURATI_FIELDS(X)    \
    X(Int, ln, 4, 0, "Luna")     \
    X(Int, id, 6, 0, "Asigurat") \
    X(Text, tip, 1, 0, "tip")    \
    X(Num, cnp, 13, 0, "cnp")    \
    X(Text, nume, 75, 0, "nume") \
    X(Text, prenume, 75, 0, "prenume")

/// A dependant insured for health through the person.
struct Coasigurati {
    BRV_ROW(COASIGURATI_FIELDS)
};

#define ASIGURATA_FIELDS(X)             \
    X(Int, ln, 4, 0, "Luna")            \
    X(Int, id, 6, 0, "Asigurat")        \
    X(Int, a_1, 3, 0, "A_1")            \
    X(Int, a_2, 3, 0, "A_2")            \
    X(Text, a_3, 2, 0, "A_3")           \
    X(Num, a_4, 15, 0, "A_4")           \
    X(Num, a_5, 15, 0, "A_5")           \
    X(Num, a_6, 15, 0, "A_6")           \
    X(Num, a_7, 15, 0, "A_7")           \
    X(Num, a_8, 15, 0, "A_8")           \
    X(Num, a_9, 15, 0, "A_9")           \
    X(Num, a_10, 15, 0, "A_10")         \
    X(Num, a_11, 15, 0, "A_11")         \
    X(Num, a_12, 15, 0, "A_12")         \
    X(Num, a_13, 15, 0, "A_13")         \
    X(Num, a_14, 15, 0, "A_14")         \
    X(Num, a_20, 15, 0, "A_20")         \
    X(Flag, admin1, 1, 0, "Exceptie")   \
    X(Flag, scut_2019, 1, 0, "Scutire") \
    X(Num, a_sal1, 15, 0, "A_sal1")     \
    X(Num, a_sal2, 15, 0, "A_sal2")     \
    X(Num, a_13p, 15, 0, "A_13P")       \
    X(Num, a_14p, 15, 0, "A_14P")       \
    X(Num, a_11p, 15, 0, "A_11P")       \
    X(Num, a_12p, 15, 0, "A_12P")       \
    X(Num, a_14d, 15, 0, "A_14D")       \
    X(Num, a_12d, 15, 0, "A_12D")       \
    X(Num, a_13c, 15, 0, "A_13C")       \
    X(Num, a_13s, 15, 0, "A_13S")       \
    X(Num, a_8r, 15, 0, "A_8r")         \
    X(Num, a_8s, 15, 0, "A_8s")

/// The one plain contract of a person.
struct AsiguratA {
    BRV_ROW(ASIGURATA_FIELDS)
};

#define ASIGURATA1_FIELDS(X)              \
    X(Int, ln, 4, 0, "Luna")              \
    X(Int, id, 6, 0, "Asigurat")          \
    X(Num, a_11i, 15, 0, "A_11i")         \
    X(Num, a_12i, 15, 0, "A_12i")         \
    X(Num, a_13i, 15, 0, "A_13i")         \
    X(Num, a_14i, 15, 0, "A_14i")         \
    X(Num, a_5i, 15, 0, "A_5i")           \
    X(Num, a_11f, 15, 0, "A_11f")         \
    X(Num, a_12f, 15, 0, "A_12f")         \
    X(Num, a_13f, 15, 0, "A_13f")         \
    X(Num, a_14f, 15, 0, "A_14f")         \
    X(Num, a_5f, 15, 0, "A_5f")           \
    X(Num, a_81, 15, 0, "A_81")           \
    X(Num, a_82, 15, 0, "A_82")           \
    X(Num, salbrut_a, 15, 0, "SalBrut_A") \
    X(Num, a_11fp, 15, 0, "A_11fP")       \
    X(Num, a_11ip, 15, 0, "A_11iP")       \
    X(Num, a_13fp, 15, 0, "A_13fP")       \
    X(Num, a_13ip, 15, 0, "A_13iP")       \
    X(Num, a_12fp, 15, 0, "A_12fP")       \
    X(Num, a_12ip, 15, 0, "A_12iP")       \
    X(Num, a_14fp, 15, 0, "A_14fP")       \
    X(Num, a_14ip, 15, 0, "A_14iP")

/// Section A split into its normal (i) and its exempt (f) part.
struct AsiguratA1 {
    BRV_ROW(ASIGURATA1_FIELDS)
};

#define ASIGURATC_FIELDS(X)      \
    X(Int, ln, 4, 0, "Luna")     \
    X(Int, id, 6, 0, "Asigurat") \
    X(Int, c_1, 3, 0, "C_1")     \
    X(Num, c_2, 15, 0, "C_2")    \
    X(Num, c_3, 15, 0, "C_3")    \
    X(Num, c_4, 15, 0, "C_4")    \
    X(Num, c_5, 15, 0, "C_5")    \
    X(Num, c_6, 15, 0, "C_6")    \
    X(Num, c_7, 15, 0, "C_7")    \
    X(Num, c_8, 15, 0, "C_8")    \
    X(Num, c_9, 15, 0, "C_9")    \
    X(Num, c_10, 15, 0, "C_10")  \
    X(Num, c_11, 15, 0, "C_11")  \
    X(Num, c_17, 15, 0, "C_17")  \
    X(Num, c_18, 15, 0, "C_18")  \
    X(Num, c_19, 15, 0, "C_19")  \
    X(Num, c_20, 15, 0, "C_20")  \
    X(Num, c_22, 15, 0, "C_22")  \
    X(Num, c_24, 15, 0, "C_24")  \
    X(Num, c_21, 15, 0, "C_21")  \
    X(Num, c_23, 15, 0, "C_23")

/// An income that is not a wage.
struct AsiguratC {
    BRV_ROW(ASIGURATC_FIELDS)
};

#define ASIGURATD_FIELDS(X)              \
    X(Int, ln, 4, 0, "Luna")             \
    X(Int, id, 6, 0, "Asigurat")         \
    X(Text, d_1, 5, 0, "D_1")            \
    X(Text, d_2, 10, 0, "D_2")           \
    X(Text, d_3, 5, 0, "D_3")            \
    X(Text, d_4, 10, 0, "D_4")           \
    X(Date, d_5, 10, 0, "D_5")           \
    X(Date, d_6, 10, 0, "D_6")           \
    X(Date, d_7, 10, 0, "D_7")           \
    X(Num, d_8, 13, 0, "D_8")            \
    X(Text, d_9, 2, 0, "D_9")            \
    X(Int, d_10, 3, 0, "D_10")           \
    X(Text, d_11, 3, 0, "D_11")          \
    X(Text, d_12, 2, 0, "D_12")          \
    X(Text, d_13, 10, 0, "D_13")         \
    X(Num, d_14, 15, 0, "D_14")          \
    X(Num, d_15, 15, 0, "D_15")          \
    X(Num, d_16, 15, 0, "D_16")          \
    X(Num, d_17, 15, 0, "D_17")          \
    X(Num, d_18, 15, 0, "D_18")          \
    X(Num, d_19, 15, 4, "D_19")          \
    X(Num, d_20, 15, 0, "D_20")          \
    X(Num, d_21, 15, 0, "D_21")          \
    X(Date, d_22, 10, 0, "D_22")         \
    X(Text, d_23, 3, 0, "D_23")          \
    X(Date, data_cmi, 10, 0, "Data_CMI") \
    X(Num, d_8a, 13, 0, "D_8a")          \
    X(Int, d_9a, 3, 0, "D_9a")           \
    X(Int, d_9b, 3, 0, "D_9b")           \
    X(Num, d_14a, 15, 0, "D_14a")        \
    X(Num, d_15a, 15, 0, "D_15a")        \
    X(Num, d_16a, 15, 0, "D_16a")        \
    X(Num, d_20a, 15, 0, "D_20a")        \
    X(Num, d_21a, 15, 0, "D_21a")        \
    X(Int, d_28, 3, 0, "D_28")

/// One medical-leave certificate.
struct AsiguratD {
    BRV_ROW(ASIGURATD_FIELDS)
};

} // namespace brv
