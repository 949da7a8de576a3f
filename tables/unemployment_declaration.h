#pragma once

#include "tables/d112_inputs.h"

// The company's last declaration to the unemployment fund on each of its successive forms, which
// `forma` names. A row has the fields of all the forms; each form exports its own.
namespace brv {

#define CAP1_FIELDS(X)                                              \
    X(Text, forma, 8, 0, "Formular")                                \
    X(Int, ld, 2, 0, "Luna")                                        \
    X(Int, ad, 4, 0, "An")                                          \
    X(Num, cf, 13, 0, "Cod fiscal")                                 \
    X(Num, cnpa, 13, 0, "CNP angajator")                            \
    X(Text, nume, 60, 0, "Nume")                                    \
    X(Num, cnp, 13, 0, "CNP")                                       \
    X(Num, bc, 15, 0, "Salariu")                                    \
    X(Num, cid, 15, 0, "Datorat")                                   \
    /* Before 2004 */                                               \
    X(Int, cm, 1, 0, "Contract de munca")                           \
    X(Int, cv, 1, 0, "Conventie civila")                            \
    X(Num, civ, 15, 0, "Virat")                                     \
    X(Num, cin, 15, 0, "Nevirat")                                   \
    /* From 2004 */                                                 \
    X(Num, cnpant, 13, 0, "CNP anterior")                           \
    X(Text, tc, 2, 0, "Tip contr.")                                 \
    X(Text, rec, 1, 0, "Tip rectif")                                \
    /* 2004 to 2006 count days */                                   \
    X(Num, noz, 7, 0, "Ore pe zi")                                  \
    X(Num, nzl, 7, 0, "Zile lucr.")                                 \
    X(Num, nzs, 7, 0, "Zile susp.")                                 \
    /* Later years count hours */                                   \
    X(Num, nol, 7, 0, "Ore norma")                                  \
    X(Num, noel, 7, 0, "Ore lucr.")                                 \
    X(Num, nos, 7, 0, "Ore susp.")                                  \
    X(Int, ta, 1, 0, "Tip angajator")                               \
    /* Technical unemployment */                                    \
    X(Num, nosst, 7, 0, "Ore ST")                                   \
    X(Num, nzsst, 7, 0, "Zile ST")                                  \
    X(Num, sb, 15, 0, "Baza ST")                                    \
    /* 2 when the employer is exempt from paying for him, else 1 */ \
    X(Int, scutit, 1, 0, "Scutire")

/// An insured contract.
struct Cap1 {
    BRV_ROW(CAP1_FIELDS)
};

#define CAP2_OWN_FIELDS(X)                                      \
    X(Text, forma, 8, 0, "Formular")                            \
    X(Text, den, 60, 0, "Denumire")                             \
    X(Num, cf, 13, 0, "Cod Fiscal")                             \
    X(Num, cnpa, 13, 0, "CNP Angajator")                        \
    X(Text, numea, 60, 0, "Nume")                               \
    X(Text, functa, 100, 0, "Functie")                          \
    X(Num, na, 7, 0, "Numar angajati")                          \
    X(Num, fs, 15, 0, "Fond de salarii")                        \
    X(Num, tcad, 15, 0, "Datorat de firma")                     \
    X(Num, tcid, 15, 0, "Datorat de asigurati")                 \
    /* Before 2004 */                                           \
    X(Text, nri, 2, 0, "Numar")                                 \
    X(Date, datai, 10, 0, "Data")                               \
    X(Date, datal, 10, 0, "Data platii")                        \
    X(Date, datad, 10, 0, "Data intocmirii")                    \
    X(Int, sup, 1, 0, "Suport")                                 \
    X(Text, rj, 3, 0, "Registrul comertului: judet")            \
    X(Num, rn, 13, 0, "Registrul comertului: numar")            \
    X(Num, ra, 13, 0, "Registrul comertului: an")               \
    X(Text, b1, 100, 0, "Banca")                                \
    X(Text, f1, 100, 0, "Filiala")                              \
    X(Text, c1, 100, 0, "Cont")                                 \
    X(Text, b2, 100, 0, "Banca 2")                              \
    X(Text, f2, 100, 0, "Filiala 2")                            \
    X(Text, c2, 100, 0, "Cont 2")                               \
    X(Num, tcav, 15, 0, "Virat")                                \
    X(Num, tcan, 15, 0, "Nevirat de firma")                     \
    X(Num, ded, 15, 0, "Deducere")                              \
    X(Num, tciv, 15, 0, "Virat de asigurati")                   \
    X(Num, tcin, 15, 0, "Nevirat de asigurati")                 \
    X(Num, totd, 15, 0, "Total datorat")                        \
    X(Num, totv, 15, 0, "Total virat")                          \
    X(Num, totn, 15, 0, "Total nevirat")                        \
    X(Num, oblna, 15, 0, "Obl. Firma")                          \
    X(Num, oblni, 15, 0, "Obl. Asig.")                          \
    X(Num, maj, 15, 0, "Majorari")                              \
    X(Num, pen, 15, 0, "Penalitati")                            \
    X(Num, obl, 15, 0, "Obligatii anterioare")                  \
    X(Num, totobl, 15, 0, "Total obligatii")                    \
    /* From 2004 */                                             \
    X(Num, cfant, 13, 0, "Cod Fiscal Anterior")                 \
    X(Num, cnpaant, 13, 0, "CNP Anterior")                      \
    X(Text, loc, 100, 0, "Localitate")                          \
    X(Text, str, 100, 0, "Strada")                              \
    X(Text, nra, 100, 0, "Nr.")                                 \
    X(Text, bl, 100, 0, "Bloc")                                 \
    X(Text, sc, 100, 0, "Scara")                                \
    X(Text, et, 100, 0, "Etaj")                                 \
    X(Text, ap, 100, 0, "Ap.")                                  \
    X(Num, sect, 13, 0, "Sector")                               \
    X(Text, jud, 100, 0, "Judet")                               \
    X(Num, tel, 13, 0, "Telefon")                               \
    X(Num, fax, 13, 0, "Fax")                                   \
    X(Text, prea, 60, 0, "Prenume")                             \
    X(Text, rec, 1, 0, "Tip rectificare")                       \
    /* 2004 and 2005 */                                         \
    X(Num, ded80rec, 15, 0, "Ded. rec. art. 80")                \
    X(Num, ded80res, 15, 0, "Ded. rest. art. 80")               \
    X(Num, ded85rec, 15, 0, "Ded. rec. art. 85")                \
    X(Num, ded85res, 15, 0, "Ded. rest. art. 85")               \
    X(Num, ded116rec, 15, 0, "Ded. rec. lege 116")              \
    X(Num, ded116res, 15, 0, "Ded. rest. lege 116")             \
    /* From 2006 */                                             \
    X(Num, cad, 15, 0, "Contributia angajatorului")             \
    X(Num, ssrr, 15, 0, "Sume retinute")                        \
    X(Num, rpi, 15, 0, "Rest de plata")                         \
    X(Num, ni, 7, 0, "Numar inregistrari")                      \
    /* From 2007; 1 is an ordinary employer, 2 a cooperative */ \
    X(Num, cad1, 15, 0, "Contributie angajator")                \
    X(Num, cad2, 15, 0, "Contributie cooperativa")              \
    X(Num, fs1, 15, 0, "Fond angajator")                        \
    X(Num, fs2, 15, 0, "Fond cooperativa")                      \
    X(Num, nta, 7, 0, "Membri cooperatori")                     \
    X(Num, rp, 15, 0, "Rest de plata")                          \
    X(Num, ri, 15, 0, "Rest de incasat")                        \
    X(Text, caen, 100, 0, "CAEN")                               \
    X(Text, cpost, 100, 0, "Cod postal")                        \
    X(Text, iban, 100, 0, "Cont")                               \
    X(Text, banca, 100, 0, "Banca")                             \
    X(Text, tara, 2, 0, "Tara")                                 \
    X(Text, mail, 100, 0, "E-mail")                             \
    X(Num, ntasca, 7, 0, "Asigurati scutiti")                   \
    X(Num, sca, 15, 0, "Contributie scutita")                   \
    X(Num, tcidacc, 15, 0, "Drepturi de autor si conventii civile")

#define CAP2_FIELDS(X) SUMESOM_FIELDS(X) CAP2_OWN_FIELDS(X)

/// The employer's summary, around the month's subsidies.
struct Cap2 : Sumesom {
    CAP2_OWN_FIELDS(BRV_MEMBER)
    static const Table& table();

    Month month() const { return {an, luna}; }
};

} // namespace brv
