#pragma once

#include "platform/database/table.h"

// The monthly declaration of medical leave and of its fund, as the health houses took it before 2011.
namespace brv::leave_fund {

#define LEAVE_HEADING_FIELDS(X)          \
    X(Int, tipd, 1, 0, "Rectificativa")  \
    X(Int, ln, 2, 0, "Luna")             \
    X(Int, an, 4, 0, "An")               \
    X(Text, den_ang, 60, 0, "Angajator") \
    X(Text, cui, 13, 0, "Cod fiscal")

#define LEAVE_CERTIFICATE_FIELDS(X)                     \
    X(Text, nume_asig, 60, 0, "Nume")                   \
    X(Text, cnp, 13, 0, "CNP")                          \
    X(Text, cas_asig, 2, 0, "Casa Sanatate")            \
    X(Int, nr_crt, 7, 0, "Nr. persoana")                \
    X(Num, zi_lucrat, 7, 0, "Zile lucratoare")          \
    X(Num, tot_zi_luc, 7, 0, "Zile lucrate")            \
    X(Text, serie_ccm, 10, 0, "Serie")                  \
    X(Text, numar_ccm, 15, 0, "Numar")                  \
    X(Text, serie_ccm_, 10, 0, "Serie CM initial")      \
    X(Text, numar_ccm_, 15, 0, "Nr. CM initial")        \
    X(Text, cod_indemn, 2, 0, "Cod indemnizatie")       \
    X(Num, zi_pre, 7, 0, "Zile de prestatii")           \
    X(Num, zi_fn, 7, 0, "Zile FNUASS")                  \
    X(Num, fn, 15, 0, "Suma FNUASS")                    \
    X(Text, tip_rectif, 1, 0, "Tip rectificare")        \
    X(Text, cod_urg, 3, 0, "Cod urgenta")               \
    X(Text, cod_contag, 2, 0, "Cod infectocontagioasa") \
    X(Text, cnp_copil, 13, 0, "CNP copil")              \
    X(Date, data_acord, 10, 0, "Data acordarii")        \
    X(Num, zi_pre_ang, 7, 0, "Zile angajator")          \
    X(Int, loc_pres, 1, 0, "Loc prescriere")            \
    X(Num, sum_ang, 15, 0, "Suma angajator")            \
    X(Date, data_inc, 10, 0, "De la")                   \
    X(Date, data_sf, 10, 0, "Pana la")                  \
    X(Num, baza_calc, 15, 0, "Baza de calcul")          \
    X(Num, zi_bz_calc, 7, 0, "Zile baza de calcul")     \
    X(Num, mzbci, 14, 4, "Media zilnica")               \
    X(Text, me_nr, 10, 0, "Nr. aviz medic expert")

#define LEAVE_BY_GROUP(X, name, width, caption) \
    X(Num, name##1, width, 0, caption)          \
    X(Num, name##2, width, 0, caption)          \
    X(Num, name##3, width, 0, caption)          \
    X(Num, name##4, width, 0, caption)          \
    X(Num, name##5, width, 0, caption)

#define LEAVE_SUMMARY_FIELDS(X)                         \
    X(Text, reg_com, 20, 0, "Nr. reg. comert")          \
    X(Date, data_lichi, 10, 0, "Data lichidarii")       \
    X(Num, nr_angaj, 7, 0, "Numar angajati")            \
    X(Num, tot_sal_br, 15, 0, "Fond de salarii")        \
    X(Num, tot_contri, 15, 0, "Contributie")            \
    X(Num, tot_cuant_, 15, 0, "Indemnizatii din fond")  \
    LEAVE_BY_GROUP(X, caz_g, 7, "Cazuri")               \
    LEAVE_BY_GROUP(X, zi_pre_g, 7, "Zile de prestatii") \
    LEAVE_BY_GROUP(X, zi_fn_g, 7, "Zile FNUASS")        \
    LEAVE_BY_GROUP(X, fn_g, 15, "Suma FNUASS")          \
    X(Num, tot_zi_pre, 7, 0, "Zile angajator")          \
    X(Num, tot_sum, 15, 0, "Suma angajator")            \
    X(Num, fond_contr, 15, 0, "Contributie datorata")   \
    X(Num, tot_anter, 15, 0, "De recuperat anterior")   \
    X(Num, compensat, 15, 0, "Compensat")               \
    X(Num, tot_virat, 15, 0, "De virat")                \
    X(Num, tot_recup, 15, 0, "De recuperat")            \
    X(Num, faambp, 15, 0, "Indemnizatii FAAMBP")        \
    X(Num, c_faambp, 15, 0, "Contributie FAAMBP")       \
    X(Text, cas_ang, 2, 0, "Casa Sanatate")             \
    X(Text, adr_loc, 50, 0, "Localitate")               \
    X(Text, adr_str, 50, 0, "Strada")                   \
    X(Text, adr_nr, 10, 0, "Nr.")                       \
    X(Text, adr_bl, 10, 0, "Bloc")                      \
    X(Text, adr_sc, 5, 0, "Scara")                      \
    X(Text, adr_et, 5, 0, "Etaj")                       \
    X(Text, adr_ap, 5, 0, "Ap.")                        \
    X(Text, adr_jud, 2, 0, "Judet")                     \
    X(Int, adr_sect, 2, 0, "Sector")                    \
    X(Text, adr_tel, 20, 0, "Telefon")                  \
    X(Text, e_mail, 100, 0, "Email")                    \
    X(Text, b1, 40, 0, "Banca")                         \
    X(Text, f1, 40, 0, "Filiala")                       \
    X(Text, c1, 34, 0, "Cont")                          \
    X(Text, b2, 40, 0, "Banca")                         \
    X(Text, f2, 40, 0, "Filiala")                       \
    X(Text, c2, 34, 0, "Cont")                          \
    X(Int, nrf, 7, 0, "File")

/// With which every row of both files begins.
struct Heading {
    LEAVE_HEADING_FIELDS(BRV_MEMBER)
};

/// One certificate.
struct Cm2 : Heading {
    BRV_ROW(LEAVE_CERTIFICATE_FIELDS)
};

/// The employer's totals and his settlement with the fund.
struct Cm1 : Heading {
    BRV_ROW(LEAVE_SUMMARY_FIELDS)
};

/// One of the two sheets of a period: its layout, and the fields that its file lacks.
struct Form {
    const char* layout;
    std::string_view omitted = {};

    /// As `dbaseOf` takes them.
    std::string fieldsOf(const Table& table) const;
};

struct Forms {
    Form certificates, summary;
};

const Forms& formsOf(Month month);

} // namespace brv::leave_fund
