#include "d112/annexes/annexes.h"
#include "d112/annexes/sheet.h"

#include <algorithm>

namespace brv::d112 {
namespace {

using html::Cell;
using html::Page;

constexpr std::string_view healthIndemnities =
    "Indemnizaţii sănătate (conform Ordonanţei de urgenţă a Guvernului nr.158/2005, cu modificările şi "
    "completările ulterioare)";
constexpr std::string_view incapacity = "Incapacitate temporară de muncă",
                           prevention = "Prevenire îmbolnăvire", maternity = "Sarcină şi lăuzie",
                           sickChild = "Îngrijire copil bolnav", maternalRisk = "Risc maternal";
constexpr std::string_view
    dueOnAccidents = "Total contribuţii pentru concedii şi indemnizaţii datorate pentru indemnizaţiile "
                     "suportate din FAAMBP",
    dueForLeave = "Total contribuţii datorate pentru concedii şi indemnizaţii",
    borneByFund = "Total cuantum prestaţii de suportat din bugetul FNUASS pentru concedii şi indemnizaţii",
    payableToFund = "Total sumă de virat la FNUASS pentru concedii şi indemnizaţii",
    owedByFund = "Total sumă rămasă de recuperat de la FNUASS pentru concedii şi indemnizaţii";

void identification(Page& page, const Angajator& a)
{
    page.heading("SECŢIUNEA A - Alte date de identificare a plătitorului");
    page.table({33, 15, 5, 15, 7, 25});
    const auto line = [&](std::string_view label, const Cell& value) { page.row({label, value.across(5)}); };
    line("Număr de ordine registrul comerţului", a.rgcom);
    line("Cod CAEN", a.caen);
    line("Adresă sediu social", a.adrsoc);
    page.row({"Telefon", a.telsoc, "Fax", a.faxsoc, "E-mail", a.mailsoc});
    if (a.adrfisc != a.adrsoc)
        line("Adresă sediu fiscal", a.adrfisc);
    line("Casa de asigurări de sănătate angajator", a.casaang);
    line("Tarif de risc(%)", Number(a.trisc).text(3));
    line("Datorează contribuţii accidente de muncă D/N", a.dat == 1 ? "D" : "N");
}

NumberedRows headCounts(Page& page, const Cell& unemployment, const Cell& leave, const Cell& pension)
{
    return NumberedRows(page, 16)
        .row("Număr de asiguraţi şomaj", unemployment)
        .row("Număr de asiguraţi concedii şi indemnizaţii", leave)
        .row("Număr de asiguraţi pentru care angajatorul datorează CAS", pension);
}

void workingConditions(Page& page, const AngajatorC1& c, Month month)
{
    page.subheading("C.1. Condiţii de muncă");
    NumberedRows rows(
        page, 18,
        {"Total venit realizat",
         "Total bază de calcul a contribuţiei la BASS aferentă indemnizaţiei conform O.U.G. 158/2005",
         "Scutiri angajator", "Contribuţie CAS - angajator"},
        "Condiţii de muncă");
    rows.row("normale", {c.c1_11, c.c1_12, c.c1_13, ""})
        .row("deosebite", {c.c1_21, c.c1_22, c.c1_23, ""})
        .row("speciale", {c.c1_31, c.c1_32, c.c1_33, ""});
    if (month >= formOf2014)
        rows.row("alte condiţii", {c.c1_41, c.c1_42, c.c1_43, ""});
    rows.row("Total", {c.c1_t1, c.c1_t2, c.c1_t, c.c1_t3})
        .row("Bază calcul punctaj şomaj tehnic beneficiar de scutire", c.c1_5)
        .row("Total sumă de recuperat de angajator de la BASS, aferentă lunii de raportare", c.c1_6)
        .row("Total sumă de recuperat de angajator de la FAAMBP, aferentă lunii de raportare", c.c1_7);
}

void medicalLeave(Page& page, const AngajatorC2& c, Month month)
{
    const bool contributes = month < formOf2018;
    page.subheading(cat("C.2. ", healthIndemnities));
    NumberedRows(page, 11,
                 {"Nr. cazuri", "Total zile prestaţii", "Zile prestaţii suportate de angajator",
                  "Zile prestaţii suportate din FNUASS", "Sumă suportată de angajator",
                  "Sumă suportată din FNUASS"},
                 "Tip indemnizaţie")
        .row(incapacity, {c.c2_11, c.c2_12, c.c2_13, c.c2_14, c.c2_15, c.c2_16})
        .row(prevention, {c.c2_21, c.c2_22, "", c.c2_24, "", c.c2_26})
        .row(maternity, {c.c2_31, c.c2_32, "", c.c2_34, "", c.c2_36})
        .row(sickChild, {c.c2_41, c.c2_42, "", c.c2_44, "", c.c2_46})
        .row("Îngrijire p. oncologic", {c.c2_41a, c.c2_42a, "", c.c2_44a, "", c.c2_46a})
        .row(maternalRisk, {c.c2_51, c.c2_52, "", c.c2_54, "", c.c2_56})
        .row("Total", c.c2_t6)
        .rowIf(contributes, "Total contribuţii pentru concedii şi indemnizaţii, calculate la fond salarii",
               c.c2_7)
        .rowIf(contributes, dueOnAccidents, c.c2_8)
        .rowIf(contributes, dueForLeave, c.c2_9)
        .row(borneByFund, c.c2_10)
        .rowIf(contributes, "Total sumă de recuperat de angajator din contribuţia lunii curente", c.c2_110)
        .rowIf(contributes, payableToFund, c.c2_120)
        .row(owedByFund, c.c2_130);
}

void accidents(Page& page, std::string_view section, const AngajatorC3& c, const Cell& deathAids,
               const Cell& deathAidAmount)
{
    page.subheading(cat(section, " Indemnizaţii pentru accidente de muncă şi boli profesionale"));
    NumberedRows(
        page, 14,
        {"Număr cazuri", "Zile prestaţii", "Sumă totală accidente de muncă", "Sumă suportată din FAAMBP"},
        "Tip indemnizaţie")
        .row(incapacity, {c.c3_11, c.c3_12, c.c3_13, c.c3_14})
        .row("Trecere temporară la alt loc de muncă", {c.c3_21, c.c3_22, c.c3_23, c.c3_24})
        .row("Reducerea timpului de lucru", {c.c3_31, c.c3_32, c.c3_33, c.c3_34})
        .row("Cursuri de calificare şi reconversie profesională", {c.c3_41, c.c3_42, c.c3_43, c.c3_44})
        .row("Total", {c.c3_total, c.c3_suma});
    page.row({Cell("Ajutoare de deces").bold().across(2), "Număr cazuri", deathAids, "Sumă", deathAidAmount});
}

void contribution(Page& page, std::string_view title, const Cell& base, const Cell& amount)
{
    page.table({0, 14, 14});
    page.row({Cell(title).bold().down(2), Cell("Bază de calcul").centred(), Cell("Contribuţie").centred()});
    page.row({base, amount});
}

void amountLine(Page& page, const Cell& label, const Cell& amount)
{
    page.table({0, 14});
    page.row({label, amount});
}

void subsidies(Page& page, const std::vector<AngajatorC5>& rows, const std::vector<D112r>& names)
{
    page.subheading("C.5. Subvenţii / scutiri / reduceri (conform Legii nr. 76/2002, cu modificările şi "
                    "completările ulterioare)");
    page.table({5, 0, 22, 22});
    page.headings({"Nr. Crt.", "Subvenţie/scutire/reducere", "Sumă de recuperat din contribuţia datorată",
                   "Sumă de restituit de la AJOFM/AMOFM"});
    for (const AngajatorC5& row : rows) {
        const auto name = std::ranges::find(names, row.c5_subv, &D112r::cod);
        page.row({Cell(row.c5_subv).centred(), name == names.end() ? "" : name->nume, row.c5_recuperat,
                  row.c5_restituit});
    }
}

void contributions(Page& page, const Declaration& d, const std::vector<D112r>& subsidyNames)
{
    const AngajatorC3 c3 = d.c3.value_or(AngajatorC3());
    const AngajatorC4 c4 = d.c4.value_or(AngajatorC4());
    page.heading("SECŢIUNEA C");
    workingConditions(page, d.c1, d.month);
    medicalLeave(page, d.c2, d.month);
    accidents(page, "C.3.", c3, c3.c3_aj_nr, c3.c3_aj_suma);
    page.gap();
    if (d.month < formOf2018)
        amountLine(page,
                   Cell("C.4. Sumă scutită din contribuţia la şomaj a angajatorului potrivit prevederilor "
                        "legale în vigoare")
                       .bold(),
                   c4.c4_scutitaso);
    else
        contribution(page, "C.4. Contribuţie asiguratorie de munca", c4.c4_baza, c4.c4_ct);
    subsidies(page, d.c5, subsidyNames);
    page.gap();
    contribution(page, "C.6. Contribuţie şomaj datorată de angajator", d.c6.c6_baza, d.c6.c6_ct);
    page.gap();
    contribution(page, "C.7. Contribuţie fond de garantare datorată de angajator", d.c7.c7_baza, d.c7.c7_ct);
}

// E.2 and E.3 are for institutions that pay indemnities in an employer's stead. The form has them
// in every period, but a payroll has nothing to put there.
void assimilatedInstitution(Page& page, const AngajatorE1& e1, const AngajatorE4& e4)
{
    page.heading("SECŢIUNEA E");
    page.subheading("E.1. Condiţii de muncă");
    page.table({0, 20, 30, 20});
    page.headings({"Condiţii de muncă", "Total venit realizat",
                   "Total bază de calcul a contribuţiei la BASS aferentă indemizaţiei cf. O.U.G. 158/2005",
                   "Contribuţie CAS - angajator"});
    page.row({"normale", e1.e1_venit, e1.e1_baza, e1.e1_ct});

    page.subheading(cat("E.2. ", healthIndemnities));
    NumberedRows rows(page, 14,
                      {"Nr. cazuri", "Total zile prestaţii", "Zile prestaţii suportate din FNUASS",
                       "Sumă suportată din FNUASS"},
                      "Tip indemnizaţie");
    for (const std::string_view kind : {incapacity, prevention, maternity, sickChild, maternalRisk})
        rows.row(kind, {0, 0, 0, 0});
    for (const std::string_view total : std::initializer_list<std::string_view>{
             "Total", "Total contribuţii pentru concedii şi indemnizaţii, calculate la total indemnizaţii",
             dueOnAccidents, dueForLeave, borneByFund,
             "Total sumă recuperată de instituţia asimilată angajatorului din contribuţia lunii curente",
             payableToFund, owedByFund})
        rows.row(total, Cell(0));

    accidents(page, "E.3.", {}, e4.e4_aj_nr, e4.e4_aj_suma);
}

void taxByOffice(Page& page, const Declaration& d)
{
    page.heading(
        "SECŢIUNEA F - Impozit pe venitul din salarii, defalcat pe sediul principal şi sediile secundare");
    page.subheading("F.1. Sediul principal");
    amountLine(page, "Suma de plată", d.f1.f1_deplata);
    page.subheading("F.2. Sedii secundare");
    page.table({5, 0, 14});
    page.headings({"Nr. Crt.", "Cod de înregistrare fiscală sediu secundar", "Suma de plată"});
    for (const AngajatorF2& branch : d.f2)
        page.row({Cell(branch.f2_id).centred(), cat(branch.f2_cif), branch.f2_suma});
}

} // namespace

html::Page employerAnnex(const Declaration& d, const std::vector<D112r>& subsidyNames)
{
    Page page("Anexa 1.1");
    titleRow(page, d, "Anexa 1.1\nAnexa angajator");
    identification(page, d.angajator);

    page.heading("SECŢIUNEA B - Indicatori statistici");
    headCounts(page, d.b.b_cnp, d.b.b_sanatate, d.b.b_pensie)
        .row("Total fond de salarii brute", d.b.b_brutsalarii)
        .rowIf(d.month >= formOf2014, "Număr salariaţi", d.b.b_sal);
    contributions(page, d, subsidyNames);

    page.pageBreak();
    const AngajatorD others = d.d.value_or(AngajatorD());
    page.heading("SECŢIUNEA D - Indicatori statistici");
    headCounts(page, others.d1, others.d2, others.d3).row("Total indemnizaţii de şomaj", others.d4);
    assimilatedInstitution(page, d.e1.value_or(AngajatorE1()), d.e4.value_or(AngajatorE4()));
    taxByOffice(page, d);
    return page;
}

} // namespace brv::d112
