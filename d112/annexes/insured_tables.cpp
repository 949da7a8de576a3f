#include "d112/annexes/insured_tables.h"

#include "d112/annexes/labels.h"

namespace brv::d112 {
namespace {

using html::Cell;
using html::Page;

constexpr int amountsWidth = 18, textsWidth = 42;

constexpr std::string_view daysWorked = "Total zile lucrate",
                           guaranteeBase = "Baza de calcul pentru contribuţia la fondul de garantare",
                           uncappedBase = "Baza contribuţiei individuale de asigurări sociale neplafonată",
                           grossIncome = "Venit brut",
                           socialContributions = "Contribuţii sociale obligatorii",
                           taxBase = "Venit bază de calcul al impozitului", taxWithheld = "Impozit reţinut";

struct Contract {
    int type, pensioner;
    std::string workingTime;
    Number dailyHours, hoursWorked, hoursSuspended;
};

NumberedRows contractRows(Page& page, const Contract& contract, Month month)
{
    return NumberedRows(page, textsWidth)
        .row("Tip asigurat din punct de vedere al contractului de muncă", d112tipasig(contract.type, month))
        .row("Pensionar", d112pens(contract.pensioner))
        .row("Tip contract de muncă din punct de vedere al timpului de lucru", contract.workingTime)
        .row("Ore normă zilnică contract", contract.dailyHours)
        .row("Ore lucrate efectiv în lună", contract.hoursWorked)
        .row("Ore suspendate în lună", contract.hoursSuspended);
}

struct Contribution {
    Cell base, amount;
};

void contributionRows(NumberedRows& rows, const Contribution& unemployment, const Contribution& health,
                      const Contribution& pension)
{
    rows.row("Bază Contribuţie Individuală ŞOMAJ", unemployment.base)
        .row("Contribuţie Individuală ŞOMAJ", unemployment.amount)
        .row("Bază Contribuţie Individuală SĂNĂTATE", health.base)
        .row("Contribuţie Individuală SĂNĂTATE", health.amount)
        .row("Bază Contribuţie Individuală ASIGURĂRI SOCIALE plafonată", pension.base)
        .row("Contribuţie Individuală ASIGURĂRI SOCIALE", pension.amount);
}

void deductionRows(NumberedRows& rows, const Cell& dependants, const Cell& personal, const Cell& other)
{
    rows.row("Număr persoane aflate în întreţinere", dependants)
        .row("Deduceri personale", personal)
        .row("Alte deduceri", other);
}

std::string certificateDate(Date date)
{
    return date.empty() ? "  .  .    " : date.text('.');
}

// The form's box has eight places.
Value dailyAverage(const Number& average, Month month)
{
    int decimals = month.ln() == 0 ? 4 : 2;
    while (decimals > 0 && average.text(decimals).size() > 8)
        --decimals;
    return {average, decimals};
}

} // namespace

void tabulate(Page& page, const Asigurat& person, Month month)
{
    const bool byCategory = month >= formOfOctober2017;
    const auto line = [&](std::string_view label, const Cell& value) {
        page.row({Cell(label).across(3), value});
    };
    const auto cover = [](int code) { return code == 1 ? "1 - asigurat" : "2 - neasigurat"; };
    page.table({27, 23, 27, 23});
    page.row({"Nr. crt.", Cell(cat(person.idasig)).across(3)});
    page.row(
        {"CNP/NIF", cat(person.cnpasig), "CNP/NIF anterior", person.cnpant > 0 ? cat(person.cnpant) : ""});
    page.row({"Nume", Cell(person.numeasig).bold(), "Nume anterior", person.numeant});
    page.row({"Prenume", Cell(person.prenasig).bold(), "Prenume anterior", person.prenant});
    page.row(
        {byCategory ? "Data intrarii in categoria de asigurat" : "Data angajare", person.dataang.text('.'),
         byCategory ? "Data iesirii din categoria de asigurat" : "Data plecare", person.datasf.text('.')});
    line("Casa de asigurări de sănătate a asiguratului", person.casasn);
    line("Asigurat/neasigurat pentru concedii şi indemnizaţii de asigurări sociale de sănătate",
         cover(person.asigci));
    line("Asigurat în sistemul de asigurări pentru şomaj", cover(person.asigso));
}

void tabulate(Page& page, const std::vector<Coasigurati>& dependants)
{
    page.table({27, 23, 27, 23});
    page.headings({"Tip asigurat", "CNP/CIS", "Nume", "Prenume"});
    for (const Coasigurati& row : dependants)
        page.row({row.tip == "P" ? "Părinte" : "Soţ/Soţie", cat(row.cnp), row.nume, row.prenume});
}

void tabulate(Page& page, const AsiguratA& a, Month month)
{
    NumberedRows rows = contractRows(page, {a.a_1, a.a_2, a.a_3, a.a_4, a.a_6, a.a_7}, month);
    rows.row(daysWorked, a.a_8).row(uncappedBase, a.a_20);
    contributionRows(rows, {a.a_9, a.a_10}, {a.a_11, a.a_12}, {a.a_13, a.a_14});
    rows.row("Bază de calcul pentru contribuţia la fondul de garantare", a.a_5);
}

void tabulate(Page& page, const AsiguratB1& b, Month month)
{
    contractRows(page, {b.b1_1, b.b1_2, b.b1_3, b.b1_4, b.b1_6, b.b1_7}, month)
        .row("Din care ore şomaj tehnic în lună, beneficiare de scutire", b.b1_8)
        .row(daysWorked, b.b1_15)
        .row("Zile şomaj tehnic beneficiare de scutire", b.b1_9)
        .row("Bază de calcul la contribuţia individuală ŞOMAJ", b.b1_10)
        .row(guaranteeBase, b.b1_5);
}

void tabulate(Page& page, const AsiguratB11& b)
{
    constexpr std::string_view employer = "ANGAJATOR - Suma pentru care se beneficiază de scutire ",
                               insured = "ASIGURAT - Suma pentru care se beneficiază de scutire ",
                               accidents = " ŞI ASIGURĂRI PENTRU ACCIDENTE DE MUNCĂ ŞI BOLI PROFESIONALE";
    const auto pension = [](std::string_view who, std::string_view more, std::string_view conditions) {
        return cat(who, "ASIGURĂRI SOCIALE", more, " în condiţii ", conditions, " de muncă");
    };
    NumberedRows(page, 22)
        .row("Motiv scutire", d112scut(b.b11_1))
        .row(cat(employer, "ŞOMAJ"), b.b11_2)
        .row(cat(employer, "SĂNĂTATE"), b.b11_3)
        .row(pension(employer, accidents, "normale"), b.b11_41)
        .row(pension(employer, accidents, "deosebite"), b.b11_42)
        .row(pension(employer, accidents, "speciale"), b.b11_43)
        .row(cat(insured, "ŞOMAJ"), b.b11_5)
        .row(cat(insured, "SĂNĂTATE"), b.b11_6)
        .row(pension(insured, "", "normale"), b.b11_71)
        .row(pension(insured, "", "deosebite"), b.b11_72)
        .row(pension(insured, "", "speciale"), b.b11_73);
}

void tabulate(Page& page, const AsiguratB2& b, Month month)
{
    const bool otherConditions = month >= formOf2014;
    NumberedRows(page, amountsWidth)
        .row("Indicativ condiţii speciale", b.b2_1)
        .row("Zile lucrate în condiţii normale", b.b2_2)
        .row("Zile lucrate în condiţii deosebite", b.b2_3)
        .row("Zile lucrate în condiţii speciale", b.b2_4)
        .rowIf(otherConditions, "Zile lucrate în alte condiţii", b.b2_8)
        .row(cat(uncappedBase, " - condiţii normale"), b.b2_5)
        .row(cat(uncappedBase, " - condiţii deosebite"), b.b2_6)
        .row(cat(uncappedBase, " - condiţii speciale"), b.b2_7)
        .rowIf(otherConditions, cat(uncappedBase, " - alte condiţii"), b.b2_9);
}

void tabulate(Page& page, const AsiguratB3& b, Month month)
{
    NumberedRows(page, amountsWidth)
        .row("Zile indemnizaţii în condiţii normale", b.b3_1)
        .row("Zile indemnizaţii în condiţii deosebite", b.b3_2)
        .row("Zile indemnizaţii în condiţii speciale", b.b3_3)
        .rowIf(month >= formOf2014, "Zile indemnizaţii în alte condiţii", b.b3_14)
        .row("Total zile lucrătoare concediu medical (conform O.U.G. 158/2005)", b.b3_6)
        .row("Total zile lucrătoare concediu medical pentru accidente de muncă", b.b3_8)
        .row("Zile prestaţii suportate din FAAMBP", b.b3_4)
        .row("Zile de concediu fără plată indemnizaţie pentru creşterea copilului după primele 3 naşteri",
             b.b3_5)
        .row("Bază de calcul a CAS aferentă indemnizaţiilor (conform O.U.G. 158/2005) - asigurat", b.b3_7)
        .row("Sumă prestaţii de asigurări sociale suportată de angajator (conform Legii 346/2002)", b.b3_10)
        .row("Sumă prestaţii de asigurări sociale suportată din FAAMBP", b.b3_9)
        .row("Total venit asigurat din indemnizaţii/prestaţii", b.b3_11)
        .row("Total indemnizaţie sănătate suportată de angajator (cf. O.U.G. 158/2005)", b.b3_12)
        .row("Total indemnizaţie sănătate suportată din FNUASS", b.b3_13);
}

void tabulate(Page& page, const AsiguratB4& b)
{
    NumberedRows rows(page, amountsWidth);
    rows.row(daysWorked, b.b4_1).row("Total zile şomaj tehnic beneficiare de scutire", b.b4_2);
    contributionRows(rows, {b.b4_3, b.b4_4}, {b.b4_5, b.b4_6}, {b.b4_7, b.b4_8});
    rows.row(guaranteeBase, b.b4_14);
}

void tabulate(Page& page, const AsiguratC& c)
{
    NumberedRows rows(page, textsWidth);
    rows.row("Tip asigurat alte entităţi asimilate", d112tip(c.c_1))
        .row("Zile", c.c_2)
        .row("Total zile concediu medical (conform O.U.G. 158/2005)", c.c_5)
        .row("Zile concediu medical pentru accidente de muncă", c.c_3)
        .row("Zile prestaţii suportate din FAAMBP", c.c_17)
        .row("Venit brut realizat", c.c_19)
        .row("Prestaţii pentru accidente de muncă", c.c_4)
        .row("Sumă prestaţii de asigurări sociale suportată din FAAMBP", c.c_18);
    contributionRows(rows, {c.c_6, c.c_7}, {c.c_8, c.c_9}, {c.c_10, c.c_11});
}

void tabulate(Page& page, const AsiguratD& d, Month month)
{
    const bool hasNotice = !d.d_22.empty() && month >= formOfOctober2017;
    NumberedRows(page, amountsWidth)
        .row("Seria certificatului de concediu medical", d.d_1)
        .row("Numărul certificatului de concediu medical", d.d_2)
        .row("Seria certificatului de concediu medical iniţial", d.d_3)
        .row("Numărul certificatului de ceoncediu medical iniţial", d.d_4)
        .row("Data acordării certificatului medical", certificateDate(d.d_5))
        .row("Dată început valabilitate concediu medical", certificateDate(d.d_6))
        .row("Dată încetare valabilitate concediu medical", certificateDate(d.d_7))
        .row("Codul numeric personal al copilului", cat(d.d_8))
        .row("Codul indemnizaţiei notat pe certificatul de concediu medical", d.d_9)
        .row("Locul de prescriere a certificatului medical", d112loccm(d.d_10))
        .row("Cod de urgenţă medico-chirurgicală", d.d_11)
        .row("Cod boalăinfectocontagioasă grupa A", d.d_12)
        .row("Numărul avizului medicului expert", d.d_13)
        .row("Zile prestaţii (zile lucrătoare) suportate de angajator", d.d_14)
        .row("Zile prestaţii (zile lucrătoare) suportate din FNUASS", d.d_15)
        .row("Total Zile prestaţii (zile lucrătoare) aferente concediului medical", d.d_16)
        .row("Suma veniturilor din ultimele 6 luni", d.d_17)
        .row("Număr de zile aferente veniturilor din ultimele 6 luni", d.d_18)
        .row("Media zilnică a bazei de calcul", dailyAverage(d.d_19, month))
        .row("Indemnizaţie sănătate suportată de angajator", d.d_20)
        .row("Indemnizaţie sănătate suportată din FNUASS", d.d_21)
        .rowIf(hasNotice, "Data aviz directia de sanatate publica", d.d_22.text('.'))
        .rowIf(!hasNotice && !d.d_23.empty() && month >= formOf2018, "Cod boala", d.d_23);
}

void tabulate(Page& page, const AsiguratE1& e)
{
    NumberedRows rows(page, amountsWidth);
    rows.row(grossIncome, e.e1_1).row(socialContributions, e.e1_2);
    deductionRows(rows, e.e1_3, e.e1_4, e.e1_5);
    rows.row(taxBase, e.e1_6).row(taxWithheld, e.e1_7);
}

void tabulate(Page& page, const AsiguratE2& e)
{
    NumberedRows(page, amountsWidth)
        .row(grossIncome, e.e2_1)
        .row(socialContributions, e.e2_2)
        .row(taxBase, e.e2_3)
        .row(taxWithheld, e.e2_4);
}

void tabulate(Page& page, const AsiguratE3& e, Month month)
{
    NumberedRows rows(page, textsWidth);
    rows.row("Tip secţiune asigurat", "Secţiunea " + e.e3_1)
        .row("Tip asigurat", e.e3_1 == "C" ? Cell(d112tip(e.e3_2)) : Cell(d112tipasig(e.e3_2, month)))
        .row("Funcţie de bază", d112functie(e.e3_3))
        .row("Tip venit referitor la perioada de raportare", "\"P\" - venituri din perioada de raportare")
        .row("Perioada venitului din altă perioadă - lună şi an început", Cell())
        .row("Perioada venitului din altă perioadă - lună şi an sfârşit", Cell())
        .row("Justificarea venitului din altă perioadă decât cea de raportare", Cell())
        .row(grossIncome, e.e3_8)
        .row(socialContributions, e.e3_9)
        .row("Contravaloarea tichetelor de masă", e.e3_10);
    deductionRows(rows, e.e3_11, e.e3_12, e.e3_13);
    rows.row(taxBase, e.e3_14)
        .row(taxWithheld, e.e3_15)
        .row("Suma încasată", e.e3_16)
        .rowIf(e.e3_17 && month >= formOfOctober2017, "Tip impozit", e.e3_17);
}

} // namespace brv::d112
