#pragma once

#include "platform/database/table.h"

// The company's last declaration to the pension house, field for field as its files have it.
namespace brv {

#define ANEXA_FIELDS(X)                                                 \
    X(Text, nume, 60, 0, "Nume")                                        \
    X(Num, cnp, 13, 0, "CNP")                                           \
    X(Num, norma, 7, 0, "Norma")                                        \
    /* The category; the hours of a part-timer; those of a pensioner */ \
    X(Int, cm, 2, 0, "CM")                                              \
    X(Int, cv, 2, 0, "CV")                                              \
    X(Int, pe, 2, 0, "PE")                                              \
    X(Num, nn, 7, 0, "Zile normale")                                    \
    X(Num, dd, 7, 0, "Zile deosebite")                                  \
    X(Num, ss, 7, 0, "Zile speciale")                                   \
    /* Days of leave; those of work groups 1 and 2 stand apart */       \
    X(Num, pp, 7, 0, "PP")                                              \
    X(Num, pps, 7, 0, "PPS")                                            \
    X(Num, ppd, 7, 0, "PPD")                                            \
    X(Num, ppbass, 7, 0, "PPBASS")                                      \
    X(Num, ppfaambp, 7, 0, "PPFAAMBP")                                  \
    X(Num, ppcas, 7, 0, "PPCAS")                                        \
    X(Num, tt, 7, 0, "Total zile")                                      \
    X(Num, tvn, 15, 0, "Venit normal")                                  \
    X(Num, tvd, 15, 0, "Venit deosebit")                                \
    X(Num, tvs, 15, 0, "Venir special")                                 \
    X(Num, tv, 15, 0, "Total venit")                                    \
    X(Num, casat, 15, 0, "CAS")                                         \
    X(Num, castot, 15, 0, "Suma CM - deces")                            \
    X(Num, bass, 15, 0, "BASS - deces")                                 \
    X(Num, faambp, 15, 0, "Suma din FAAMBP")                            \
    X(Int, ind_cs, 2, 0, "Conditii speciale")                           \
    /* "A" added, "S" removed, "M" modified */                          \
    X(Text, tipr, 1, 0, "Tip rectif.")                                  \
    X(Text, numeant, 60, 0, "Nume anterior")                            \
    X(Num, cnpant, 13, 0, "CNP anterior")                               \
    X(Text, tipd, 1, 0, "Tip declaratie")                               \
    X(Int, an, 4, 0, "An")                                              \
    X(Int, ln, 2, 0, "Luna")                                            \
    X(Num, cf, 13, 0, "Cod fiscal")                                     \
    X(Text, rj, 3, 0, "Registrul comertului: judet")                    \
    X(Num, rn, 13, 0, "Registrul comertului: numar")                    \
    X(Num, ra, 13, 0, "Registrul comertului: an")                       \
    X(Num, cnpa, 13, 0, "CNP angajator")

/// An insured person.
struct Anexa {
    BRV_ROW(ANEXA_FIELDS)
};

#define ANEXA_TOTAL_FIELDS(X)                                     \
    X(Int, an, 4, 0, "An")                                        \
    X(Int, ln, 2, 0, "Luna")                                      \
    X(Num, cf, 13, 0, "Cod fiscal")                               \
    X(Num, cnpa, 13, 0, "CNP angajator")                          \
    X(Text, den, 60, 0, "Denumire")                               \
    X(Text, rj, 3, 0, "Registrul comertului: judet")              \
    X(Num, rn, 13, 0, "Registrul comertului: numar")              \
    X(Num, ra, 13, 0, "Registrul comertului: an")                 \
    X(Num, nrf, 7, 0, "Numar de file")                            \
    X(Text, b1, 100, 0, "Banca")                                  \
    X(Text, f1, 100, 0, "Filiala")                                \
    X(Text, c1, 100, 0, "Cont")                                   \
    X(Text, b2, 100, 0, "Banca 2")                                \
    X(Text, f2, 100, 0, "Filiala 2")                              \
    X(Text, c2, 100, 0, "Cont 2")                                 \
    X(Int, dczz, 2, 0, "Ziua platii")                             \
    X(Int, dcll, 2, 0, "Luna platii")                             \
    X(Int, dcaa, 4, 0, "Anul platii")                             \
    X(Text, a_loca, 100, 0, "Localitate")                         \
    X(Text, a_str, 100, 0, "Strada")                              \
    X(Text, a_nr, 100, 0, "Nr.")                                  \
    X(Text, a_bl, 100, 0, "Bloc")                                 \
    X(Text, a_sc, 100, 0, "Scara")                                \
    X(Text, a_et, 100, 0, "Etaj")                                 \
    X(Text, a_ap, 100, 0, "Ap.")                                  \
    X(Num, telefon, 13, 0, "Telefon")                             \
    X(Text, a_jud, 3, 0, "Judet")                                 \
    X(Num, a_sect, 13, 0, "Sector")                               \
    X(Text, codcaen, 100, 0, "CAEN")                              \
    X(Text, e_mail, 100, 0, "E-mail")                             \
    X(Text, tipd, 1, 0, "Tip declaratie")                         \
    X(Num, nrm, 14, 4, "Numar mediu")                             \
    X(Num, fs, 15, 0, "Fond de salarii")                          \
    X(Num, fsn, 15, 0, "Conditii normale")                        \
    X(Num, fsd, 15, 0, "Conditii deosebite")                      \
    X(Num, fss, 15, 0, "Conditii speciale")                       \
    X(Num, cass, 15, 0, "CAS asigurati")                          \
    X(Num, casan, 15, 0, "CAS angajator")                         \
    X(Num, bass, 15, 0, "Platit din BASS")                        \
    X(Num, casvir, 15, 0, "CAS de virat")                         \
    X(Num, caambp, 15, 0, "Contributie accidente")                \
    X(Num, cass145, 15, 0, "CASS 145/97 din BASS")                \
    X(Num, cass145a, 15, 0, "CASS 145/97 din FAAMBP")             \
    /* Leave by kind, under the names that it has in `datesup` */ \
    X(Num, nrcazb, 7, 0, "Cazuri")                                \
    X(Num, nrcaza, 7, 0, "Cazuri")                                \
    X(Num, nrcazp, 7, 0, "Cazuri")                                \
    X(Num, nrcazl, 7, 0, "Cazuri")                                \
    X(Num, nrcazi, 7, 0, "Cazuri")                                \
    X(Num, nrcazc, 7, 0, "Cazuri")                                \
    X(Num, nrcazd, 7, 0, "Cazuri")                                \
    X(Num, nrcazr, 7, 0, "Cazuri")                                \
    X(Num, nrppb, 7, 0, "Zile")                                   \
    X(Num, nrppa, 7, 0, "Zile")                                   \
    X(Num, nrppp, 7, 0, "Zile")                                   \
    X(Num, nrppl, 7, 0, "Zile")                                   \
    X(Num, nrppi, 7, 0, "Zile")                                   \
    X(Num, nrppc, 7, 0, "Zile")                                   \
    X(Num, nrppr, 7, 0, "Zile")                                   \
    X(Num, sumab, 15, 0, "Suma")                                  \
    X(Num, sumaa, 15, 0, "Suma")                                  \
    X(Num, sumap, 15, 0, "Suma")                                  \
    X(Num, sumal, 15, 0, "Suma")                                  \
    X(Num, sumai, 15, 0, "Suma")                                  \
    X(Num, sumac, 15, 0, "Suma")                                  \
    X(Num, sumad, 15, 0, "Suma")                                  \
    X(Num, sumar, 15, 0, "Suma")                                  \
    X(Num, pcambp, 14, 4, "Cota accidente")                       \
    X(Int, datorat, 1, 0, "Datoreaza contributia")                \
    X(Num, nrcazit, 7, 0, "Cazuri")                               \
    X(Num, nrcaztt, 7, 0, "Cazuri")                               \
    X(Num, nrcazrt, 7, 0, "Cazuri")                               \
    X(Num, nrcazcc, 7, 0, "Cazuri")                               \
    X(Num, nrppit, 7, 0, "Zile")                                  \
    X(Num, nrpptt, 7, 0, "Zile")                                  \
    X(Num, nrpprt, 7, 0, "Zile")                                  \
    X(Num, nrppcc, 7, 0, "Zile")                                  \
    X(Num, sumait, 15, 0, "Suma")                                 \
    X(Num, sumatt, 15, 0, "Suma")                                 \
    X(Num, sumart, 15, 0, "Suma")                                 \
    X(Num, sumacc, 15, 0, "Suma")                                 \
    X(Num, tpp, 7, 0, "Zile de concediu")                         \
    X(Num, tppa, 7, 0, "Zile de accident")                        \
    X(Num, pfaambp, 15, 0, "Platit din FAAMBP")                   \
    X(Num, fambpv, 15, 0, "FAAMBP de virat")                      \
    X(Num, tsumait, 15, 0, "Total")                               \
    X(Num, tsumatt, 15, 0, "Total")                               \
    X(Num, tsumart, 15, 0, "Total")                               \
    X(Num, tsumacc, 15, 0, "Total")                               \
    X(Num, tbass_n, 15, 0, "Baza CM normale")                     \
    X(Num, tbass_d, 15, 0, "Baza CM deosebite")                   \
    X(Num, tbass_s, 15, 0, "Baza CM speciale")                    \
    X(Num, tbass, 15, 0, "Baza CM")                               \
    X(Num, casan_cm, 15, 0, "CAS angajator pentru CM")            \
    X(Num, contr_cm, 15, 0, "Contributie concedii")

/// The employer's summary: one row.
struct AnexaTotal {
    BRV_ROW(ANEXA_TOTAL_FIELDS)

    Month month() const { return {an, ln}; }
};

} // namespace brv
