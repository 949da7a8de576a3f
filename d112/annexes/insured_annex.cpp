#include "d112/annexes/annexes.h"
#include "d112/annexes/insured_tables.h"

namespace brv::d112 {
namespace {

using html::Text;

constexpr std::string_view leaveOrdinance =
    "conform Ordonanţei de urgenţă a Guvernului nr.158/2005, cu modificările şi completările ulterioare";

/// The sheets of one person. It counts the printed rows, so that no table is cut in two.
class PersonSheets {
public:
    PersonSheets(html::Page& page, Month month, int rowsPerPage)
        : page(page), month(month), rowsPerPage(rowsPerPage)
    {
    }

    void write(const Insured& person)
    {
        identification(person);
        if (person.a) {
            heading("SECŢIUNEA A", 16);
            tabulate(page, *person.a, month);
        }
        if (!person.b1.empty())
            contracts(person);
        if (!person.c.empty()) {
            heading("SECŢIUNEA C - Raportări pentru asiguraţi, completate de alte entităţi asimilate "
                    "angajatorului",
                    16);
            tabulate(page, person.c.front());
        }
        if (!person.d.empty())
            heading(cat("SECŢIUNEA D - Concedii medicale ", leaveOrdinance), 1);
        for (const AsiguratD& certificate : person.d) {
            makeRoomFor(22);
            tabulate(page, certificate, month);
        }
        if (month >= formOf2014)
            incomeTax(person);
    }

private:
    void identification(const Insured& person)
    {
        heading("DATE DE IDENTIFICARE A ASIGURATULUI", 17);
        tabulate(page, person.asigurat, month);
        heading("DETALII COASIGURAŢI", int(person.coasigurati.size()) + 1);
        tabulate(page, person.coasigurati);
    }

    void contracts(const Insured& person)
    {
        heading("SECŢIUNEA B", 0);
        for (const AsiguratB1& contract : person.b1) {
            titleFor(13,
                     Text("B.1. Contract / Contracte de muncă sau/şi şomaj tehnic beneficiar de scutire ") +
                         Text(contract.idb).boxed());
            tabulate(page, contract, month);
            if (person.b11 && person.b11->idb == contract.idb) {
                titleBefore(15, "B.1.1. Scutiri de plată");
                tabulate(page, *person.b11);
            }
        }
        const bool otherConditions = month >= formOf2014;
        titleFor(otherConditions ? 11 : 9, "B.2. C.N.P.A.S. - Condiţii de muncă");
        tabulate(page, person.b2.value_or(AsiguratB2()), month);
        titleFor(otherConditions ? 17 : 16, cat("B.3. Indemnizaţii Asigurări Sociale ", leaveOrdinance,
                                                " sau Prestaţii conform legii nr.346/2002, republicată"));
        tabulate(page, person.b3.value_or(AsiguratB3()), month);
        titleFor(11, "B.4. Centralizator");
        tabulate(page, person.b4.value_or(AsiguratB4()));
    }

    void incomeTax(const Insured& person)
    {
        heading("SECŢIUNEA E - Date privind impozitul pe veniturile din salarii", 1);
        if (person.e1) {
            titleBefore(8, "E.1. Venituri obţinute la funcţia de bază");
            tabulate(page, *person.e1);
        }
        if (person.e2) {
            titleBefore(5, "E.2. Alte venituri");
            tabulate(page, *person.e2);
        }
        int number = 0;
        for (const AsiguratE3& income : person.e3) {
            ++used;
            titleFor(18, Text("E.3. Date detaliate privind impozitul pe venit ") + Text(++number).boxed());
            tabulate(page, income, month);
        }
    }

    /// Of rows that are taken to fit.
    void heading(std::string_view text, int rows)
    {
        page.heading(text);
        used += rows;
    }

    /// Goes to the next sheet together with its table.
    void titleFor(int rows, const Text& title)
    {
        makeRoomFor(rows);
        page.subheading(title);
    }

    /// Stays behind when its table goes to the next sheet.
    void titleBefore(int rows, const Text& title)
    {
        page.subheading(title);
        ++used;
        makeRoomFor(rows);
    }

    /// The rows include the blank one above a table, which the top of a sheet does without.
    void makeRoomFor(int rows)
    {
        if (used + rows > rowsPerPage) {
            page.pageBreak();
            used = -1;
        } else {
            page.gap();
        }
        used += rows;
    }

    html::Page& page;
    Month month;
    int rowsPerPage;
    int used = 0;
};

} // namespace

html::Page insuredAnnex(const Declaration& declaration, int rowsPerPage)
{
    html::Page page("Anexa 1.2");
    for (const Insured& person : declaration.insured) {
        if (&person != &declaration.insured.front())
            page.pageBreak();
        titleRow(page, declaration, "Anexa 1.2\nAnexa asigurat");
        PersonSheets(page, declaration.month, rowsPerPage).write(person);
    }
    return page;
}

} // namespace brv::d112
