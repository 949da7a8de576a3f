#pragma once

#include "platform/database/table.h"

namespace brv {

// A field is named after its attribute in the declaration, which is its caption; `ln` is the month.

#define DECLUNIC_FIELDS(X)                           \
    X(Int, ln, 4, 0, "Luna")                         \
    X(Int, luna_r, 3, 0, "luna_r")                   \
    X(Int, an_r, 4, 0, "an_r")                       \
    X(Int, d_rec, 3, 0, "d_rec")                     \
    X(Text, nume_declar, 75, 0, "nume_declar")       \
    X(Text, prenume_declar, 75, 0, "prenume_declar") \
    X(Text, functie_declar, 50, 0, "functie_declar") \
    X(Int, tip_rec, 3, 0, "tip_rec")

/// The root. A month has been computed when it has this row.
struct Declunic {
    BRV_ROW(DECLUNIC_FIELDS)
};

#define ANGAJATOR_FIELDS(X)                     \
    X(Int, ln, 4, 0, "Luna")                    \
    X(Num, cif, 13, 0, "cif")                   \
    X(Text, rgcom, 14, 0, "rgCom")              \
    X(Text, caen, 4, 0, "caen")                 \
    X(Text, den, 200, 0, "den")                 \
    X(Text, adrsoc, 1000, 0, "adrSoc")          \
    X(Text, telsoc, 15, 0, "telSoc")            \
    X(Text, faxsoc, 15, 0, "faxSoc")            \
    X(Text, mailsoc, 200, 0, "mailSoc")         \
    X(Text, adrfisc, 1000, 0, "adrFisc")        \
    X(Text, telfisc, 15, 0, "telFisc")          \
    X(Text, faxfisc, 15, 0, "faxFisc")          \
    X(Text, mailfisc, 200, 0, "mailFisc")       \
    X(Text, casaang, 2, 0, "casaAng")           \
    X(Num, trisc, 7, 3, "tRisc")                \
    X(Int, dat, 3, 0, "dat")                    \
    X(Num, totalplata_a, 15, 0, "totalPlata_A") \
    X(Num, cifaf1, 15, 0, "cifAf1")             \
    X(Num, cifaf2, 15, 0, "cifAf2")             \
    X(Num, pond1, 7, 2, "pond1")                \
    X(Int, bifa_cam, 3, 0, "bifa_CAM")          \
    X(Num, cifaf1_a, 15, 0, "cifAf1_a")         \
    X(Num, cifaf2_a, 15, 0, "cifAf2_a")         \
    X(Num, pond1_a, 7, 2, "pond1_a")            \
    X(Text, caenc, 4, 0, "caenC")               \
    X(Int, bifa_agcon, 3, 0, "bifa_AgCon")

/// The employer's identification.
struct Angajator {
    BRV_ROW(ANGAJATOR_FIELDS)
};

#define ANGAJATORA_FIELDS(X)                   \
    X(Int, ln, 4, 0, "Luna")                   \
    X(Int, a_codoblig, 3, 0, "A_codOblig")     \
    X(Text, a_codbuget, 10, 0, "A_codBugetar") \
    X(Num, a_datorat, 15, 0, "A_datorat")      \
    X(Num, a_deducere, 15, 0, "A_deductibil")  \
    X(Num, a_plata, 15, 0, "A_plata")          \
    X(Num, a_scutit, 15, 0, "A_scutit")

/// One budget obligation.
struct AngajatorA {
    BRV_ROW(ANGAJATORA_FIELDS)
};

#define ANGAJATORB_FIELDS(X)                      \
    X(Int, ln, 4, 0, "Luna")                      \
    X(Num, b_cnp, 15, 0, "B_cnp")                 \
    X(Num, b_sanatate, 15, 0, "B_sanatate")       \
    X(Num, b_pensie, 15, 0, "B_pensie")           \
    X(Num, b_brutsalarii, 15, 0, "B_brutSalarii") \
    X(Num, b_sal, 15, 0, "B_sal")

/// Head counts and the salary fund.
struct AngajatorB {
    BRV_ROW(ANGAJATORB_FIELDS)
};

#define ANGAJATORC1_FIELDS(X)                       \
    X(Int, ln, 4, 0, "Luna")                        \
    X(Num, c1_11, 15, 0, "C1_11")                   \
    X(Num, c1_12, 15, 0, "C1_12")                   \
    X(Num, c1_13, 15, 0, "C1_13")                   \
    X(Num, c1_21, 15, 0, "C1_21")                   \
    X(Num, c1_22, 15, 0, "C1_22")                   \
    X(Num, c1_23, 15, 0, "C1_23")                   \
    X(Num, c1_31, 15, 0, "C1_31")                   \
    X(Num, c1_32, 15, 0, "C1_32")                   \
    X(Num, c1_33, 15, 0, "C1_33")                   \
    X(Num, c1_t1, 15, 0, "C1_T1")                   \
    X(Num, c1_t2, 15, 0, "C1_T2")                   \
    X(Num, c1_t, 15, 0, "C1_T")                     \
    X(Num, c1_t3, 15, 0, "C1_T3")                   \
    X(Num, c1_5, 15, 0, "C1_5")                     \
    X(Num, c1_6, 15, 0, "C1_6")                     \
    X(Num, c1_7, 15, 0, "C1_7")                     \
    X(Num, c1_41, 15, 0, "C1_41")                   \
    X(Num, c1_42, 15, 0, "C1_42")                   \
    X(Num, c1_43, 15, 0, "C1_43")                   \
    X(Num, c1_t3_1, 15, 0, "CAS conditii speciale") \
    X(Num, c1_t3_2, 15, 0, "CAS conditii deosebite")

/// Incomes by working conditions, and the employer's pension contribution.
struct AngajatorC1 {
    BRV_ROW(ANGAJATORC1_FIELDS)
};

#define ANGAJATORC2_FIELDS(X)       \
    X(Int, ln, 4, 0, "Luna")        \
    X(Num, c2_11, 15, 0, "C2_11")   \
    X(Num, c2_12, 15, 0, "C2_12")   \
    X(Num, c2_13, 15, 0, "C2_13")   \
    X(Num, c2_14, 15, 0, "C2_14")   \
    X(Num, c2_15, 15, 0, "C2_15")   \
    X(Num, c2_16, 15, 0, "C2_16")   \
    X(Num, c2_21, 15, 0, "C2_21")   \
    X(Num, c2_22, 15, 0, "C2_22")   \
    X(Num, c2_24, 15, 0, "C2_24")   \
    X(Num, c2_26, 15, 0, "C2_26")   \
    X(Num, c2_31, 15, 0, "C2_31")   \
    X(Num, c2_32, 15, 0, "C2_32")   \
    X(Num, c2_34, 15, 0, "C2_34")   \
    X(Num, c2_36, 15, 0, "C2_36")   \
    X(Num, c2_41, 15, 0, "C2_41")   \
    X(Num, c2_42, 15, 0, "C2_42")   \
    X(Num, c2_44, 15, 0, "C2_44")   \
    X(Num, c2_46, 15, 0, "C2_46")   \
    X(Num, c2_51, 15, 0, "C2_51")   \
    X(Num, c2_52, 15, 0, "C2_52")   \
    X(Num, c2_54, 15, 0, "C2_54")   \
    X(Num, c2_56, 15, 0, "C2_56")   \
    X(Num, c2_t6, 15, 0, "C2_T6")   \
    X(Num, c2_7, 15, 0, "C2_7")     \
    X(Num, c2_8, 15, 0, "C2_8")     \
    X(Num, c2_9, 15, 0, "C2_9")     \
    X(Num, c2_10, 15, 0, "C2_10")   \
    X(Num, c2_110, 15, 0, "C2_110") \
    X(Num, c2_120, 15, 0, "C2_120") \
    X(Num, c2_130, 15, 0, "C2_130") \
    X(Num, c2_111, 15, 0, "C2_111") \
    X(Num, c2_112, 15, 0, "C2_112") \
    X(Num, c2_113, 15, 0, "C2_113") \
    X(Num, c2_114, 15, 0, "C2_114") \
    X(Num, c2_115, 15, 0, "C2_115") \
    X(Num, c2_116, 15, 0, "C2_116") \
    X(Num, c2_23, 15, 0, "C2_23")   \
    X(Num, c2_25, 15, 0, "C2_25")   \
    X(Num, c2_211, 15, 0, "C2_211") \
    X(Num, c2_212, 15, 0, "C2_212") \
    X(Num, c2_213, 15, 0, "C2_213") \
    X(Num, c2_214, 15, 0, "C2_214") \
    X(Num, c2_215, 15, 0, "C2_215") \
    X(Num, c2_216, 15, 0, "C2_216") \
    X(Num, c2_41a, 15, 0, "C2_41a") \
    X(Num, c2_42a, 15, 0, "C2_42a") \
    X(Num, c2_44a, 15, 0, "C2_44a") \
    X(Num, c2_46a, 15, 0, "C2_46a") \
    X(Num, c2_121, 15, 0, "C2_121") \
    X(Num, c2_122, 15, 0, "C2_122") \
    X(Num, c2_123, 15, 0, "C2_123") \
    X(Num, c2_124, 15, 0, "C2_124") \
    X(Num, c2_125, 15, 0, "C2_125") \
    X(Num, c2_126, 15, 0, "C2_126") \
    X(Num, c2_131, 15, 0, "C2_131") \
    X(Num, c2_132, 15, 0, "C2_132") \
    X(Num, c2_133, 15, 0, "C2_133") \
    X(Num, c2_134, 15, 0, "C2_134") \
    X(Num, c2_135, 15, 0, "C2_135") \
    X(Num, c2_136, 15, 0, "C2_136") \
    X(Num, c2_141, 15, 0, "C2_141") \
    X(Num, c2_142, 15, 0, "C2_142") \
    X(Num, c2_143, 15, 0, "C2_143") \
    X(Num, c2_144, 15, 0, "C2_144") \
    X(Num, c2_145, 15, 0, "C2_145") \
    X(Num, c2_146, 15, 0, "C2_146") \
    X(Num, c2_155, 15, 0, "C2_155") \
    X(Num, c2_156, 15, 0, "C2_156")

/// Medical-leave indemnities by kind.
struct AngajatorC2 {
    BRV_ROW(ANGAJATORC2_FIELDS)
};

#define ANGAJATORC3_FIELDS(X)           \
    X(Int, ln, 4, 0, "Luna")            \
    X(Num, c3_11, 15, 0, "C3_11")       \
    X(Num, c3_12, 15, 0, "C3_12")       \
    X(Num, c3_13, 15, 0, "C3_13")       \
    X(Num, c3_14, 15, 0, "C3_14")       \
    X(Num, c3_21, 15, 0, "C3_21")       \
    X(Num, c3_22, 15, 0, "C3_22")       \
    X(Num, c3_23, 15, 0, "C3_23")       \
    X(Num, c3_24, 15, 0, "C3_24")       \
    X(Num, c3_31, 15, 0, "C3_31")       \
    X(Num, c3_32, 15, 0, "C3_32")       \
    X(Num, c3_33, 15, 0, "C3_33")       \
    X(Num, c3_34, 15, 0, "C3_34")       \
    X(Num, c3_41, 15, 0, "C3_41")       \
    X(Num, c3_42, 15, 0, "C3_42")       \
    X(Num, c3_43, 15, 0, "C3_43")       \
    X(Num, c3_44, 15, 0, "C3_44")       \
    X(Num, c3_total, 15, 0, "C3_total") \
    X(Num, c3_suma, 15, 0, "C3_suma")   \
    X(Num, c3_aj_nr, 15, 0, "C3_aj_nr") \
    X(Num, c3_aj_suma, 15, 0, "C3_aj_suma")

/// Work accidents and death aids.
struct AngajatorC3 {
    BRV_ROW(ANGAJATORC3_FIELDS)
};

#define ANGAJATORC4_FIELDS(X)                   \
    X(Int, ln, 4, 0, "Luna")                    \
    X(Num, c4_scutitaso, 15, 0, "C4_scutitaSo") \
    X(Num, c4_baza, 15, 0, "C4_baza")           \
    X(Num, c4_ct, 15, 0, "C4_ct")

/// The unemployment exemption; from 2018 the work-insurance contribution.
struct AngajatorC4 {
    BRV_ROW(ANGAJATORC4_FIELDS)
};

#define ANGAJATORC5_FIELDS(X)                   \
    X(Int, ln, 4, 0, "Luna")                    \
    X(Int, c5_subv, 3, 0, "C5_subv")            \
    X(Num, c5_recuperat, 15, 0, "C5_recuperat") \
    X(Num, c5_restituit, 15, 0, "C5_restituit") \
    X(Num, c5_baza, 15, 0, "C5_baza")           \
    X(Num, c5_ct, 15, 0, "C5_ct")

/// One unemployment subsidy; from 2019 the work-insurance contribution of the exempt sectors.
struct AngajatorC5 {
    BRV_ROW(ANGAJATORC5_FIELDS)
};

#define ANGAJATORC6_FIELDS(X)         \
    X(Int, ln, 4, 0, "Luna")          \
    X(Num, c6_baza, 15, 0, "C6_baza") \
    X(Num, c6_ct, 15, 0, "C6_ct")

/// The employer's unemployment contribution.
struct AngajatorC6 {
    BRV_ROW(ANGAJATORC6_FIELDS)
};

#define ANGAJATORC7_FIELDS(X)         \
    X(Int, ln, 4, 0, "Luna")          \
    X(Num, c7_baza, 15, 0, "C7_baza") \
    X(Num, c7_ct, 15, 0, "C7_ct")

/// The guarantee fund; from 2018 the whole work-insurance contribution, for the accounting note.
struct AngajatorC7 {
    BRV_ROW(ANGAJATORC7_FIELDS)
};

#define ANGAJATORD_FIELDS(X) \
    X(Int, ln, 4, 0, "Luna") \
    X(Num, d1, 15, 0, "D1")  \
    X(Num, d2, 15, 0, "D2")  \
    X(Num, d3, 15, 0, "D3")  \
    X(Num, d4, 15, 0, "D4")

/// Counts of the insured who are not employees.
struct AngajatorD {
    BRV_ROW(ANGAJATORD_FIELDS)
};

#define ANGAJATORE1_FIELDS(X)           \
    X(Int, ln, 4, 0, "Luna")            \
    X(Num, e1_venit, 15, 0, "E1_venit") \
    X(Num, e1_baza, 15, 0, "E1_baza")   \
    X(Num, e1_ct, 15, 0, "E1_ct")

/// Their income.
struct AngajatorE1 {
    BRV_ROW(ANGAJATORE1_FIELDS)
};

#define ANGAJATORE4_FIELDS(X)           \
    X(Int, ln, 4, 0, "Luna")            \
    X(Num, e4_aj_nr, 15, 0, "E4_aj_nr") \
    X(Num, e4_aj_suma, 15, 0, "E4_aj_suma")

/// Their death aids, of which the program has none to declare.
struct AngajatorE4 {
    BRV_ROW(ANGAJATORE4_FIELDS)
};

#define ANGAJATORF1_FIELDS(X)                 \
    X(Int, ln, 4, 0, "Luna")                  \
    X(Num, f1_suma, 15, 0, "F1_suma")         \
    X(Num, f1_suma_ded, 15, 0, "F1_suma_ded") \
    X(Num, f1_deplata, 15, 0, "F1_deplata")   \
    X(Num, f1_suma_scut, 15, 0, "F1_suma_scut")

/// The head office's income tax.
struct AngajatorF1 {
    BRV_ROW(ANGAJATORF1_FIELDS)
};

#define ANGAJATORF2_FIELDS(X)                 \
    X(Int, ln, 4, 0, "Luna")                  \
    X(Num, f2_cif, 13, 0, "F2_cif")           \
    X(Int, f2_id, 6, 0, "F2_id")              \
    X(Num, f2_suma, 15, 0, "F2_suma")         \
    X(Num, f2_suma_ded, 15, 0, "F2_suma_ded") \
    X(Num, f2_deplata, 15, 0, "F2_deplata")   \
    X(Num, f2_suma_scut, 15, 0, "F2_suma_scut")

/// A branch's income tax.
struct AngajatorF2 {
    BRV_ROW(ANGAJATORF2_FIELDS)
};

#define ANGAJATORG_FIELDS(X)             \
    X(Int, ln, 4, 0, "Luna")             \
    X(Num, cnp_d, 13, 0, "cnp_d")        \
    X(Text, den_d, 50, 0, "den_d")       \
    X(Text, nr_act_d, 50, 0, "nr_act_d") \
    X(Date, data_d, 10, 0, "data_d")     \
    X(Num, cnp_b, 13, 0, "cnp_b")        \
    X(Text, den_b, 50, 0, "den_b")       \
    X(Num, cad, 15, 0, "cuantum_d")

/// One death aid.
struct AngajatorG {
    BRV_ROW(ANGAJATORG_FIELDS)
};

} // namespace brv
