/*
 * Lays out the personal page: identity, papers, address, contract references, insurance marks and
 * the buttons that print documents. Plain boxes are bound by field name. Where one entry affects
 * another, a lambda works on the draft: the personal code decides whether the boxes for a foreign
 * resident show, the locality picker fills both code and name, and two ticks share one disability
 * grade. The print buttons pass on only the contract's code, read at the moment of the press.
 */
#include "frame/ui/picked_code.h"
#include "personnel/employee/contract_terms.h"
#include "personnel/employee/documents.h"
#include "personnel/employee/ui/code_lists.h"
#include "personnel/employee/ui/pages.h"
#include "personnel/ui/pickers.h"
#include "platform/text.h"
#include "tables/nomenclatures.h"

namespace brv::employee {
namespace {

Control name(std::string label, const char* field)
{
    return text(std::move(label), field).capitals().chars(20).grows();
}

Control shortText(std::string label, const char* field)
{
    return text(std::move(label), field).capitals().chars(5);
}

// Each change of the personal code recomputes draft.isForeign, and the two boxes below it read
// that flag through the lambda. It is live so that they appear or vanish during typing. The flag
// starts as false in Draft, so whoever loads a contract has to set it for the boxes to be right
// before the first change.
Control person(Draft& draft)
{
    const auto isForeign = [&draft] { return draft.isForeign; };
    const Controls items = {
        text("CNP", "cnp").live().onChange([&draft] {
            draft.isForeign = isForeignCnp(draft.contract.cnp, true);
        }),
        text("CNP", "cifs")
            .chars(17)
            .tip("Codul de identificare fiscala din strainatate")
            .visibleWhen(isForeign),
        combo("Tara", "stat_r", firstCodesByName(Tari::table(), "nume", "abrev"))
            .chars(20)
            .grows()
            .visibleWhen(isForeign),
        text("Data nasterii", "datan"),
        name("Locul nasterii", "locn"),
        name("Prenume mama", "mama"),
        name("Prenume tata", "tata"),
    };
    return group("Persoana", items);
}

// The stretches are empty cells that keep the four columns in step: they put "Seria" and "Numar"
// above their boxes, and fill the place of the identity card's type in the work book row.
Control papers()
{
    const std::vector<Controls> cells = {
        {stretch(), stretch(), label("Seria"), label("Numar")},
        {label("Act"), combo("", "tipid", codesByName(Tipid::table(), "den", "tip")).chars(19),
         shortText("", "sbi"), text("", "nrbi").capitals().chars(9)},
        {label("Carte munca"), stretch(), shortText("", "cm_seria"), text("", "cm_nr").chars(9).blankZero()},
    };
    return group("Acte", {matrix(cells), text("Data eliberare buletin", "databi")});
}

// The picker opens at the current code and sets code and name together; if nothing is chosen, both
// stay as they were. A typed code is trimmed and padded on the left to six characters, so a
// five-character code gains one. Typing does not touch localitate.
Control localityCode(Sal& contract)
{
    const auto pick = [&contract] {
        if (const auto chosen = alegesiruta(contract.siruta)) {
            contract.siruta = chosen->siruta;
            contract.localitate = chosen->nume;
        }
    };
    return pickedCode("siruta", Localitati::table(), "SIRUTA", pick).onChange([&contract] {
        // An empty code is skipped, so that clearing the box leaves it empty and not filled with
        // padding.
        if (const std::string digits = trim(contract.siruta); !digits.empty())
            contract.siruta = padLeft(digits, 6);
    });
}

Control address(Sal& contract)
{
    const Controls items = {
        row({name("Localitate", "localitate"), localityCode(contract)}),
        row({name("Judet", "judet"), shortText("Sector", "sector")}),
        row({name("Strada", "strada"), text("Nr.", "nr").chars(5)}),
        row({shortText("Bloc", "bloc"), shortText("Scara", "scara"), shortText("Etaj", "etaj"),
             shortText("Ap.", "ap")}),
        text("Cod Postal", "cod_postal"),
    };
    return group("Domiciliu", items);
}

Control references()
{
    const Controls items = {
        text("Contract", "p_contract").capitals().chars(16),
        text("Revisal", "p_revisal").capitals().chars(16),
        row({text("Vechime la angajare (ani,luni)", "nrani").blankZero(), text("", "nrluni").blankZero()}),
        spinner("Zile CO pe an", "minrealiz").range(0, 99),
        text("Data modificarii contract", "datamod"),
        text("Sal act aditional", "p_retrib"),
    };
    return group("Evidenta contractului", items);
}

Control insurance(Sal& contract)
{
    // Makes a tick box out of one value of handicapat, which keeps the two grades exclusive. With
    // grade 1 stored, ticking the second box stores 2, and the first then reads as unticked.
    // Unticking stores 0. The grade is captured by copy because the parameter is gone when the box
    // is used.
    const auto disability = [&contract](int grade) {
        return Source(
            Kind::Flag, [=, &contract] { return contract.handicapat == grade; },
            [=, &contract](const Value& ticked) { contract.handicapat = ticked.flag() ? grade : 0; });
    };
    const Controls marks = {
        check("asigurat sanatate", "asig"),
        check("formular A1", "la2"),
        check("plata nerezident", "bifa_platanerezident"),
    };
    const Controls grades = {
        check("Invalid gr. I, invalid grav", disability(1)),
        check("Invalid gr. II, invalid accentuat", disability(2)),
    };
    return group("Asigurare", {row({column(marks), column(grades)})});
}

// Fills the first column with documents 0 to 3 and the second with 4 to 7, as i / 4 gives the
// column. The list may therefore hold at most eight; a ninth needs another column.
Control documentButtons(std::string title, const std::vector<EmployeeDocument>& documents,
                        const Sal& contract)
{
    constexpr std::size_t perColumn = 4;
    Controls columns[2];
    for (std::size_t i = 0; i < documents.size(); ++i) {
        // The button keeps a reference to the list's element and not a copy, so the list must live
        // as long as the page.
        const auto print = [&document = documents[i], &contract] {
            printDocument(capp, user(), document, contract.coda);
        };
        columns[i / perColumn].push_back(button(documents[i].caption, print).chars(23));
    }
    return group(std::move(title), {row({column(columns[0]), column(columns[1])})});
}

} // namespace

Controls personalPage(Draft& draft)
{
    Sal& contract = draft.contract;
    return {row({
        column({person(draft), papers(), stretch()}),
        column({address(contract), references(), stretch()}),
        column({
            insurance(contract),
            documentButtons("Documente", otherDocuments(), contract),
            documentButtons("Desfacere contract munca:", terminationDocuments(), contract),
            stretch(),
        }),
    })};
}

} // namespace brv::employee
