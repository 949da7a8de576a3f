#pragma once

#include "platform/database/table.h"

namespace brv {

// A field is named after its attribute in the declaration, which is its caption; `ln` is the month.

#define ASIGURATE1_FIELDS(X)        \
    X(Int, ln, 4, 0, "Luna")        \
    X(Int, id, 6, 0, "Asigurat")    \
    X(Num, e1_1, 15, 0, "E1_1")     \
    X(Num, e1_2, 15, 0, "E1_2")     \
    X(Num, e1_3, 15, 0, "E1_3")     \
    X(Num, e1_4, 15, 0, "E1_4")     \
    X(Num, e1_5, 15, 0, "E1_5")     \
    X(Num, e1_6, 15, 0, "E1_6")     \
    X(Num, e1_7, 15, 0, "E1_7")     \
    X(Num, e1_41, 15, 0, "E1_41")   \
    X(Num, e1_42, 15, 0, "E1_42")   \
    X(Num, e1_421, 15, 0, "E1_421") \
    X(Num, e1_422, 15, 0, "E1_422")

/// The income tax at the base function.
struct AsiguratE1 {
    BRV_ROW(ASIGURATE1_FIELDS)
};

#define ASIGURATE2_FIELDS(X)     \
    X(Int, ln, 4, 0, "Luna")     \
    X(Int, id, 6, 0, "Asigurat") \
    X(Num, e2_1, 15, 0, "E2_1")  \
    X(Num, e2_2, 15, 0, "E2_2")  \
    X(Num, e2_3, 15, 0, "E2_3")  \
    X(Num, e2_4, 15, 0, "E2_4")

/// The income tax elsewhere.
struct AsiguratE2 {
    BRV_ROW(ASIGURATE2_FIELDS)
};

#define ASIGURATE3_FIELDS(X)          \
    X(Int, ln, 4, 0, "Luna")          \
    X(Int, id, 6, 0, "Asigurat")      \
    X(Text, e3_1, 1, 0, "E3_1")       \
    X(Int, e3_2, 3, 0, "E3_2")        \
    X(Int, e3_3, 3, 0, "E3_3")        \
    X(Text, e3_4, 1, 0, "E3_4")       \
    X(Text, e3_5, 7, 0, "E3_5")       \
    X(Text, e3_6, 7, 0, "E3_6")       \
    X(Num, e3_7, 15, 0, "E3_7")       \
    X(Num, e3_8, 15, 0, "E3_8")       \
    X(Num, e3_9, 15, 0, "E3_9")       \
    X(Num, e3_10, 15, 0, "E3_10")     \
    X(Num, e3_11, 15, 0, "E3_11")     \
    X(Num, e3_12, 15, 0, "E3_12")     \
    X(Num, e3_13, 15, 0, "E3_13")     \
    X(Num, e3_14, 15, 0, "E3_14")     \
    X(Num, e3_15, 15, 0, "E3_15")     \
    X(Num, e3_16, 15, 0, "E3_16")     \
    X(Int, e3_17, 3, 0, "E3_17")      \
    X(Num, e3_18, 15, 0, "E3_18")     \
    X(Num, e3_19, 15, 0, "E3_19")     \
    X(Num, e3_20, 15, 0, "E3_20")     \
    X(Num, e3_21, 15, 0, "E3_21")     \
    X(Num, e3_22, 15, 0, "E3_22")     \
    X(Num, e3_23, 15, 0, "E3_23")     \
    X(Text, e3_37, 7, 0, "E3_37")     \
    X(Num, e3_24, 15, 0, "E3_24")     \
    X(Num, e3_31, 15, 0, "E3_31")     \
    X(Num, e3_38, 15, 0, "E3_38")     \
    X(Num, e3_39, 15, 0, "E3_39")     \
    X(Num, e3_40, 15, 0, "E3_40")     \
    X(Num, e3_43, 15, 0, "E3_43")     \
    X(Num, e3_44, 15, 0, "E3_44")     \
    X(Num, e3_60, 15, 0, "E3_60")     \
    X(Num, e3_61, 15, 0, "E3_61")     \
    X(Num, e3_73, 15, 0, "E3_73")     \
    X(Num, e3_75, 15, 0, "E3_75")     \
    X(Num, e3_121, 15, 0, "E3_121")   \
    X(Num, e3_122, 15, 0, "E3_122")   \
    X(Num, e3_1221, 15, 0, "E3_1221") \
    X(Num, e3_1222, 15, 0, "E3_1222") \
    X(Num, e3_59, 15, 0, "E3_59")     \
    X(Num, e3_52, 15, 0, "E3_52")     \
    X(Num, e3_53, 15, 0, "E3_53")     \
    X(Num, e3_54, 15, 0, "E3_54")     \
    X(Num, e3_55, 15, 0, "E3_55")     \
    X(Num, e3_56, 15, 0, "E3_56")     \
    X(Num, e3_57, 15, 0, "E3_57")     \
    X(Num, e3_58, 15, 0, "E3_58")     \
    X(Num, e3_72, 15, 0, "E3_72")     \
    X(Num, e3_74, 15, 0, "E3_74")     \
    X(Num, e3_69, 15, 0, "E3_69")     \
    X(Num, e3_62, 15, 0, "E3_62")     \
    X(Num, e3_63, 15, 0, "E3_63")     \
    X(Num, e3_64, 15, 0, "E3_64")     \
    X(Num, e3_65, 15, 0, "E3_65")     \
    X(Num, e3_66, 15, 0, "E3_66")     \
    X(Num, e3_67, 15, 0, "E3_67")     \
    X(Num, e3_68, 15, 0, "E3_68")     \
    X(Num, e3_71, 15, 0, "E3_71")     \
    X(Num, e3_76, 15, 0, "E3_76")     \
    X(Num, e3_77, 15, 0, "E3_77")     \
    X(Num, e3_78, 15, 0, "E3_78")     \
    X(Num, e3_79, 15, 0, "E3_79")     \
    X(Text, e3_80, 7, 0, "E3_80")     \
    X(Num, e3_81, 15, 0, "E3_81")     \
    X(Num, e3_82, 15, 0, "E3_82")     \
    X(Num, e3_83, 15, 0, "E3_83")     \
    X(Num, e3_84, 15, 0, "E3_84")     \
    X(Num, e3_85, 15, 0, "E3_85")     \
    X(Num, e3_86, 15, 0, "E3_86")     \
    X(Num, e3_87, 15, 0, "E3_87")     \
    X(Num, e3_88, 15, 0, "E3_88")     \
    X(Num, e3_89, 15, 0, "E3_89")     \
    X(Num, e3_90, 15, 0, "E3_90")     \
    X(Num, e3_91, 15, 0, "E3_91")     \
    X(Num, e3_92, 15, 0, "E3_92")     \
    X(Num, e3_93, 15, 0, "E3_93")     \
    X(Num, e3_95, 15, 0, "E3_95")

/// The income tax on one kind of income.
struct AsiguratE3 {
    BRV_ROW(ASIGURATE3_FIELDS)
};

} // namespace brv
