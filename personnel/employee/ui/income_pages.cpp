/*
 * Builds two pages of the employee window: the breakdown of a month's extra incomes, and the
 * yearly settlement with the death aid. Boxes are tied to contract fields by column name, so
 * functions that only lay out boxes take no contract. Those that compute take it by reference and
 * read it when their lambda runs. The buttons of the breakdown put its totals into premii2,
 * evatic, sumatic and cad1, fields that the monthly page edits too, so a press replaces what was
 * typed there.
 */
#include "personnel/employee/monthly_inputs.h"
#include "personnel/employee/ui/pages.h"

namespace brv::employee {
namespace {

/// From this month the D112 gives two of its rows another meaning.
constexpr Month newBreakdownRows = {2024, 4};

// Picks the caption each time the caption function is called: with March 2024 as working month it
// gives before, from April 2024 on it gives since. The field stays the same, so the meaning of a
// stored v_76 or v_79 depends on its month. The lambda copies the pointers and not the text, so
// pass string literals.
Control renamed(const char* field, const char* before, const char* since)
{
    return amount("", field).caption([=] { return capp.month < newBreakdownRows ? before : since; });
}

Control taxableIncomes()
{
    const Controls items = {
        amount("Delegare", "v_52"),   amount("Detasare", "v_53"),     amount("Transnationala", "v_54"),
        amount("Mobilitate", "v_55"), amount("Neconcurenta", "v_56"),
    };
    return group("IMPOZABILE", items);
}

Control benefits()
{
    const Controls tickets = {
        amount("Tichete Cresa", "v_72"),
        amount("Tichete cadou", "v_73"),
        amount("Tichete culturale", "v_74"),
    };
    const Controls others = {
        amount("Vouchere vacanta", "v_75"),
        amount("Terti", "v_57"),
        amount("Prime Asigurare", "v_58"),
    };
    return group("TICHETE SI AVANTAJE", {row({column(tickets), column(others)})});
}

// The total is a function and not a fixed text, and uses the same nonTaxableBreakdown as the
// button that fills cad1, so the label and the stored sum follow one rule.
Control nonTaxableIncomes(const Sal& contract)
{
    const Controls first = {
        amount("Delegare", "v_62"),           amount("Detasare", "v_63"),
        amount("Tichete cadou", "v_64"),      amount("Mobilitate", "v_65"),
        amount("Stock Option", "v_66"),       amount("Pensii facultative", "v_67"),
        amount("Servicii Turistice", "v_68"),
    };
    const Controls second = {
        amount("Asig. sanatate", "v_71"),
        renamed("v_76", "Abonament Sport", "Educatie timpurie"),
        amount("Hrana", "v_77"),
        amount("Chirie", "v_78"),
        renamed("v_79", "Telemunca", "Abonamente"),
        amount("Alte sume neimpozabile", "neimp_69"),
        label([&contract] { return cat("Total: ", nonTaxableBreakdown(contract)); }).named("lblTotal").bold(),
    };
    return group("NEIMPOZABILE", {row({column(first), column(second)})});
}

} // namespace

Control incomeBreakdown(Sal& contract)
{
    // The order matters: ticketsTotal is given the contract, so evatic must already hold the new
    // breakdown when the total is worked out.
    const auto fillTickets = [&contract] {
        contract.evatic = ticketsBreakdown(contract);
        contract.sumatic = ticketsTotal(contract, capp.valtic);
    };
    return column({
        row({
            taxableIncomes(),
            column({benefits(), group("DIN SALARIU", {amount("Pensie facultativa din salar", "xp_fac")})}),
            nonTaxableIncomes(contract),
        }),
        row({
            label("Total"),
            button("Completare total impozabile in pontaj",
                   [&contract] { contract.premii2 = taxableBreakdown(contract); }),
            button("Completare total tichete in pontaj", fillTickets),
            button("Completare total neimpozabile in pontaj",
                   [&contract] { contract.cad1 = nonTaxableBreakdown(contract); }),
        }),
    });
}

Controls globalIncomePage()
{
    const Controls settlement = {
        spinner("Tip venit PS", "tipas").range(1, 8), text("Venit net", "ven_net"),
        text("Deducere personala de baza", "deduc"),  text("Deduceri suplimentare", "deduc_supl"),
        text("Venit baza de calcul", "venit_bc"),     text("Impozit calculat si retinut", "imp_nou"),
        text("Suma restituita angajatului", "sumar"), text("Suma achitata de angajat", "sumaa"),
        check("Regularizare efectuata", "regul"),
    };
    const Controls deathAid = {
        text("CNP persoana decedata", "cnp_d"),
        text("Nume prenume persoana decedata", "den_d").capitals().grows(),
        text("Serie si numar certificat de deces", "nr_act_d").capitals(),
        text("Data decesului", "data_d"),
    };
    return {row({group("REGULARIZARE ANUALA", settlement), group("AJUTOR DECES", deathAid)})};
}

} // namespace brv::employee
