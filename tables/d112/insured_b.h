#pragma once

#include "platform/database/table.h"

namespace brv {

// A field is named after its attribute in the declaration, which is its caption; `ln` is the month.

#define ASIGURATB1_FIELDS(X)          \
    X(Int, ln, 4, 0, "Luna")          \
    X(Int, id, 6, 0, "Asigurat")      \
    X(Int, idb, 3, 0, "Contract")     \
    X(Int, b1_1, 3, 0, "B1_1")        \
    X(Int, b1_2, 3, 0, "B1_2")        \
    X(Text, b1_3, 2, 0, "B1_3")       \
    X(Num, b1_4, 15, 0, "B1_4")       \
    X(Num, b1_5, 15, 0, "B1_5")       \
    X(Num, b1_6, 15, 0, "B1_6")       \
    X(Num, b1_7, 15, 0, "B1_7")       \
    X(Num, b1_8, 15, 0, "B1_8")       \
    X(Num, b1_9, 15, 0, "B1_9")       \
    X(Num, b1_10, 15, 0, "B1_10")     \
    X(Num, b1_15, 15, 0, "B1_15")     \
    X(Num, b1_16, 15, 0, "B1_16")     \
    X(Num, b1_17, 15, 0, "B1_17")     \
    X(Num, b1_sal1, 15, 0, "B1_sal1") \
    X(Num, b1_sal2, 15, 0, "B1_sal2")

/// One contract of any other employee, or one indemnity paid under it.
struct AsiguratB1 {
    BRV_ROW(ASIGURATB1_FIELDS)
};

#define ASIGURATB11_FIELDS(X)                            \
    X(Int, ln, 4, 0, "Luna")                             \
    X(Int, id, 6, 0, "Asigurat")                         \
    X(Int, idb, 3, 0, "Contract")                        \
    X(Int, b11_1, 3, 0, "B11_1")                         \
    X(Num, b11_2, 15, 0, "B11_2")                        \
    X(Num, b11_3, 15, 0, "B11_3")                        \
    X(Num, b11_41, 15, 0, "B11_41")                      \
    X(Num, b11_42, 15, 0, "B11_42")                      \
    X(Num, b11_43, 15, 0, "B11_43")                      \
    X(Num, b11_5, 15, 0, "B11_5")                        \
    X(Num, b11_6, 15, 0, "B11_6")                        \
    X(Num, b11_71, 15, 0, "B11_71")                      \
    X(Num, b11_72, 15, 0, "B11_72")                      \
    X(Num, b11_73, 15, 0, "B11_73")                      \
    X(Flag, admin1, 1, 0, "Exceptie")                    \
    X(Num, b11_41_d, 15, 0, "Scutire la salariul minim") \
    X(Flag, scut_2019, 1, 0, "Scutire")

/// An exemption from paying contributions.
struct AsiguratB11 {
    BRV_ROW(ASIGURATB11_FIELDS)
};

#define ASIGURATB2_FIELDS(X)            \
    X(Int, ln, 4, 0, "Luna")            \
    X(Int, id, 6, 0, "Asigurat")        \
    X(Int, b2_1, 3, 0, "B2_1")          \
    X(Num, b2_2, 15, 0, "B2_2")         \
    X(Num, b2_3, 15, 0, "B2_3")         \
    X(Num, b2_4, 15, 0, "B2_4")         \
    X(Num, b2_5, 15, 0, "B2_5")         \
    X(Num, b2_6, 15, 0, "B2_6")         \
    X(Num, b2_7, 15, 0, "B2_7")         \
    X(Num, b2_8, 15, 0, "B2_8")         \
    X(Num, b2_9, 15, 0, "B2_9")         \
    X(Flag, admin1, 1, 0, "Exceptie")   \
    X(Flag, scut_2019, 1, 0, "Scutire") \
    X(Num, b2_6i, 15, 0, "B2_6i")       \
    X(Num, b2_6f, 15, 0, "B2_6f")       \
    X(Num, b2_7i, 15, 0, "B2_7i")       \
    X(Num, b2_7f, 15, 0, "B2_7f")       \
    X(Num, b2_5p, 15, 0, "B2_5P")       \
    X(Num, b2_6p, 15, 0, "B2_6P")       \
    X(Num, b2_7p, 15, 0, "B2_7P")       \
    X(Num, b2_5c, 15, 0, "B2_5C")       \
    X(Num, b2_5s, 15, 0, "B2_5S")       \
    X(Num, b2_6c, 15, 0, "B2_6C")       \
    X(Num, b2_6s, 15, 0, "B2_6S")       \
    X(Num, b2_7c, 15, 0, "B2_7C")       \
    X(Num, b2_7s, 15, 0, "B2_7S")

/// Days worked and income, by working conditions.
struct AsiguratB2 {
    BRV_ROW(ASIGURATB2_FIELDS)
};

#define ASIGURATB3_FIELDS(X)      \
    X(Int, ln, 4, 0, "Luna")      \
    X(Int, id, 6, 0, "Asigurat")  \
    X(Num, b3_1, 15, 0, "B3_1")   \
    X(Num, b3_2, 15, 0, "B3_2")   \
    X(Num, b3_3, 15, 0, "B3_3")   \
    X(Num, b3_4, 15, 0, "B3_4")   \
    X(Num, b3_5, 15, 0, "B3_5")   \
    X(Num, b3_6, 15, 0, "B3_6")   \
    X(Num, b3_7, 15, 0, "B3_7")   \
    X(Num, b3_8, 15, 0, "B3_8")   \
    X(Num, b3_9, 15, 0, "B3_9")   \
    X(Num, b3_10, 15, 0, "B3_10") \
    X(Num, b3_11, 15, 0, "B3_11") \
    X(Num, b3_12, 15, 0, "B3_12") \
    X(Num, b3_13, 15, 0, "B3_13") \
    X(Num, b3_14, 15, 0, "B3_14") \
    X(Num, b3_7c, 15, 0, "B3_7C") \
    X(Num, b3_7s, 15, 0, "B3_7S") \
    X(Num, b3_7d, 15, 0, "B3_7D")

/// Days of medical leave and their indemnities.
struct AsiguratB3 {
    BRV_ROW(ASIGURATB3_FIELDS)
};

#define ASIGURATB4_FIELDS(X)            \
    X(Int, ln, 4, 0, "Luna")            \
    X(Int, id, 6, 0, "Asigurat")        \
    X(Num, b4_1, 15, 0, "B4_1")         \
    X(Num, b4_2, 15, 0, "B4_2")         \
    X(Num, b4_3, 15, 0, "B4_3")         \
    X(Num, b4_4, 15, 0, "B4_4")         \
    X(Num, b4_5, 15, 0, "B4_5")         \
    X(Num, b4_6, 15, 0, "B4_6")         \
    X(Num, b4_7, 15, 0, "B4_7")         \
    X(Num, b4_8, 15, 0, "B4_8")         \
    X(Num, b4_14, 15, 0, "B4_14")       \
    X(Flag, admin1, 1, 0, "Exceptie")   \
    X(Flag, scut_2019, 1, 0, "Scutire") \
    X(Num, b4_17, 15, 0, "B4_17")       \
    X(Num, b4_18, 15, 0, "B4_18")       \
    X(Num, b4_19, 15, 0, "B4_19")       \
    X(Num, b4_20, 15, 0, "B4_20")       \
    X(Num, b4_21, 15, 0, "B4_21")       \
    X(Num, b4_22, 15, 0, "B4_22")       \
    X(Num, b4_23, 15, 0, "B4_23")       \
    X(Num, b4_24, 15, 0, "B4_24")       \
    X(Num, b4_25, 15, 0, "B4_25")       \
    X(Num, b4_26, 15, 0, "B4_26")       \
    X(Num, b4_27, 15, 0, "B4_27")       \
    X(Num, b4_28, 15, 0, "B4_28")       \
    X(Num, b4_29, 15, 0, "B4_29")       \
    X(Num, b4_30, 15, 0, "B4_30")       \
    X(Num, b4_7p, 15, 0, "B4_7P")       \
    X(Num, b4_8p, 15, 0, "B4_8P")       \
    X(Num, b4_5p, 15, 0, "B4_5P")       \
    X(Num, b4_6p, 15, 0, "B4_6P")       \
    X(Num, b4_8d, 15, 0, "B4_8D")       \
    X(Num, b4_6d, 15, 0, "B4_6D")       \
    X(Num, b4_7c, 15, 0, "B4_7C")       \
    X(Num, b4_7s, 15, 0, "B4_7S")       \
    X(Num, b4_1r, 15, 0, "B4_1r")       \
    X(Num, b4_1s, 15, 0, "B4_1s")

/// Bases and contributions of all the contracts.
struct AsiguratB4 {
    BRV_ROW(ASIGURATB4_FIELDS)
};

#define ASIGURATB41_FIELDS(X)             \
    X(Int, ln, 4, 0, "Luna")              \
    X(Int, id, 6, 0, "Asigurat")          \
    X(Num, b4_5i, 15, 0, "B4_5i")         \
    X(Num, b4_6i, 15, 0, "B4_6i")         \
    X(Num, b4_7i, 15, 0, "B4_7i")         \
    X(Num, b4_8i, 15, 0, "B4_8i")         \
    X(Num, b4_14i, 15, 0, "B4_14i")       \
    X(Num, b4_5f, 15, 0, "B4_5f")         \
    X(Num, b4_6f, 15, 0, "B4_6f")         \
    X(Num, b4_7f, 15, 0, "B4_7f")         \
    X(Num, b4_8f, 15, 0, "B4_8f")         \
    X(Num, b4_14f, 15, 0, "B4_14f")       \
    X(Num, b4_81, 15, 0, "B4_81")         \
    X(Num, b4_82, 15, 0, "B4_82")         \
    X(Num, salbrut_b, 15, 0, "SalBrut_B") \
    X(Num, b4_5fp, 15, 0, "B4_5fP")       \
    X(Num, b4_5ip, 15, 0, "B4_5iP")       \
    X(Num, b4_6fp, 15, 0, "B4_6fP")       \
    X(Num, b4_6ip, 15, 0, "B4_6iP")       \
    X(Num, b4_7fp, 15, 0, "B4_7fP")       \
    X(Num, b4_7ip, 15, 0, "B4_7iP")       \
    X(Num, b4_8fp, 15, 0, "B4_8fP")       \
    X(Num, b4_8ip, 15, 0, "B4_8iP")

/// Section B.4 split into its normal (i) and its exempt (f) part.
struct AsiguratB41 {
    BRV_ROW(ASIGURATB41_FIELDS)
};

} // namespace brv
