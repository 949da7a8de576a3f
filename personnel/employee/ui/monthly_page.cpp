/*
 * Lays out the monthly page: hours, days, pay, tickets, sick pay, technical unemployment and
 * deductions for one contract. The boxes write to the contract by field name, while captions,
 * visibility and enabling are lambdas that read capp, the contract or its workplace when called. A
 * few changes start a calculation: the ticket boxes refill the ticket total, and the penalty
 * percentage refills the penalty sum. Two buttons fetch figures from elsewhere and write them into
 * the same contract. The lambdas hold references, so the draft must outlive the page.
 */
#include "personnel/employee/contract_terms.h"
#include "personnel/employee/monthly_inputs.h"
#include "personnel/employee/ui/pages.h"
#include "personnel/upward_calls.h"

namespace brv::employee {
namespace {

Control hours(const char* label, const char* field)
{
    return text(label, field).chars(5).blankZero();
}

Control days(const char* label, const char* field)
{
    return text(label, field).chars(3).blankZero();
}

// As wide as amount() from the shared header, but without blankZero, so a zero stays visible in
// the box. Choose between the two by whether the user has to see that the value is zero.
Control amountOrZero(const char* label, const char* field)
{
    return text(label, field).chars(6);
}

// Defers the choice of caption: the condition is copied into the result and run at each call, so
// the text follows the setting. With capp.oreinv set, the box for zinv reads "Ore invoiri",
// otherwise "Zile invoiri". Only the pointers are copied, so both texts must be literals or live
// as long as the control.
std::function<std::string()> either(Condition condition, const char* then, const char* otherwise)
{
    return [=] { return condition() ? then : otherwise; };
}

// Switches the captions of zgol, chirii and parti. The fields written to do not change, so chirii
// holds "Premii profit" when pontaj is 2 and "Chirii" in the other modes.
bool producesByTeams()
{
    return capp.pontaj == 2;
}

// The second night box stays in view but is disabled while capp.sporn2 is off, unlike the night
// bonus in pay(), which is hidden when its setting is off.
Control hoursWorked()
{
    const Controls items = {
        hours("Ore ef. lucrate", "oel"),
        hours("Ore regie", "oreg"),
        hours("Ore suplim. 1", "osup100"),
        hours("Ore suplim. 2", "osup50"),
        hours("Ore noapte", "ono"),
        hours("Ore noapte 2", "ono2").enabledWhen([] { return capp.sporn2; }),
        hours("Ore spor", "oresppr"),
        hours("Ore p. norma", "dopn"),
        hours("Ore noxe", "donox"),
        hours("Ore cond. gr.", "docg"),
        hours("Ore timp redus", "ocop37"),
    };
    return group("Ore", items);
}

// The boxes for zinv and znem take hours or days according to capp.oreinv and capp.orenem. The
// field keeps the bare number, so its unit is known only from the setting.
Control daysByKind()
{
    const Controls first = {
        days("Zile CO", "zco"),
        days("Zile CM Firma", "zcmfp"),
        days("Zile CM BASS", "zcmcas"),
        days("Zile CM nelucr.", "fdsannet"),
        days("Zile CM neplatite", "zcm"),
        days("Zile C.i.copil", "zmat"),
        days("Zile AccM firma", "zcmambp"),
        days("Zile AccM fond", "zcmamf"),
        days("", "zinv").caption(either([] { return capp.oreinv; }, "Ore invoiri", "Zile invoiri")),
        days("", "znem").caption(either([] { return capp.orenem; }, "Ore nemotiv.", "Zile nemotiv.")),
        days("Zile CFS", "zcfs"),
        days("Zile suspendare", "zsussom"),
    };
    const Controls second = {
        days("Zile som.teh.", "zilegpn"),
        days("", "zgol").caption(either(producesByTeams, "Zile obligatii", "Zile somaj teh. 2020")),
        days("Zile ingr. copil 12 ani ", "zcop12"),
        days("Zile timp redus", "zcop37"),
        days("Zile parinti ", "zcop39"),
        days("Zile spor", "zilesp"),
        days("Zile evenim.", "dzev"),
        days("Zile donari", "dzdon"),
        days("Zile lucrate", "dzl"),
        days("Zile nelucrate", "dznl"),
        days("Zile detasare", "gdet"),
    };
    return group("Zile", {row({column(first), column(second)})});
}

Control pay(Draft& draft)
{
    Sal& contract = draft.contract;
    const auto byAgreement = [&contract] { return isPaidByAgreement(contract); };
    // Gross pay can be typed in three cases: pontaj is 5, or coop2 is on and the workplace has
    // fel_loc "M", or the contract is paid by agreement. With pontaj 2 and coop2 off, for example,
    // only an agreement opens the box. byAgreement is captured by copy because this function has
    // returned by the time the condition runs; draft is captured by reference so that a change of
    // workplace is seen.
    const auto payIsTyped = [=, &draft] {
        return capp.pontaj == 5 || (capp.coop2 && draft.workplace().fel_loc == "M") || byAgreement();
    };
    const Controls first = {
        amountOrZero("", "stoel")
            .caption(either(byAgreement, "Baza calcul pt. san.", "Salariu brut realizat"))
            .enabledWhen(payIsTyped),
        amountOrZero("", "co").caption(either(byAgreement, "pt. CAS", "CO")).enabledWhen([=] {
            // An agreement opens this box whatever capp.comod says, because the field then holds
            // the base "pt. CAS" and not the leave pay.
            return capp.comod || byAgreement();
        }),
        amountOrZero("Salariu net", "salnet").enabledWhen([&draft] {
            return draft.workplace().fel_calc != "D";
        }),
        amount("Premii", "premii"),
        amount("Suma impozabila", "premii2"),
        amount("Premii profit", "salnettot"),
        amount("Alte Sporuri", "altes"),
        amount("Compensari", "compens"),
        amount("Dif. salar", "difsal"),
        amount("Dif. sporuri", "difspor"),
        amount("Spor net", "sdiv"),
        amount("Spor noapte", "snop").visibleWhen([] { return capp.spornoapte; }),
    };
    const Controls second = {
        amount("Indemn. CA", "salnetoel"),
        amount("Premiu pens.", "dspens"),
        amount("Salar compens.", "dscom"),
        amount("CO neefect.", "dscon"),
        amountOrZero("Penalizari: %", "dppen").live().onChange([&contract] {
            // The link goes one way: a new percentage overwrites the sum, but a sum typed by hand
            // leaves dppen as it was and stands until the percentage changes again.
            contract.dspen = penaltyAmount(contract);
        }),
        amountOrZero("sau suma", "dspen"),
        amountOrZero("Pensie facult.", "fpenf"),
        amount("Ven. natura", "hnatura"),
        amount("Neconcurenta", "jneconc"),
        amount("Ajutor deces", "cad"),
        amount("Suma neimpoz.", "cad1"),
        amountOrZero("Stimulent risc", "sumatic1"),
    };
    return group("Venituri", {row({column(first), column(second)})});
}

// Changing either count recomputes sumatic with the ticket value that capp holds at that moment.
// The total can also be typed, but the next change of a count replaces it. The income breakdown
// page fills sumatic with the same ticketsTotal, so both pages agree.
Control tickets(Sal& contract)
{
    const auto total = [&contract] { contract.sumatic = ticketsTotal(contract, capp.valtic); };
    const Controls items = {
        amountOrZero("Tichete: numar", "nrtic").live().onChange(total),
        amountOrZero("Alte tichete", "evatic").live().onChange(total),
        amountOrZero("Total valoare", "sumatic"),
    };
    return group("Tichete", items);
}

Control netBonuses()
{
    const std::vector<Controls> cells = {
        {amount("Prime nete", "dspn"), amount("Prime nete pl.", "espnp")},
        {amount("Dif. diurne", "isddn"), amount("Prime nete pl. 2", "mspssn")},
    };
    return group("Sume nete", {matrix(cells)});
}

Control sickPay()
{
    const Controls items = {
        amount("CM Firma", "sumacm10"),           amount("CM BASS imp", "sumacmcas"),
        amountOrZero("CM BASS neimp", "banimat"), amount("Conc. i.copil", "maternit"),
        amount("AccM Firma", "samfirma"),         amount("AccM fond", "samfond"),
    };
    return group("Indemnizatii", items);
}

Control deductions()
{
    const Controls items = {
        amount("Avans", "avans"),
        amount("CO (lichidat)", "col"),
        amount("Premii", "premiir"),
        amount("Rate", "rate"),
        amount("", "chirii").caption(either(producesByTeams, "Premii profit", "Chirii")),
        amount("Popriri", "popriri"),
        amount("Alte retineri", "alter"),
        amount("", "parti").caption(either(producesByTeams, "Avans boala", "Parti soc.")),
        amount("Garantii", "garantii"),
        amount("CAR", "car"),
        amount("Sindicat", "dif"),
        amount("Pensie alim.", "drpa"),
        amount("Echipament", "dech"),
        amount("Telefoane", "drtel"),
        amount("Asig. loc.", "dras"),
        amount("Alte asig.", "dras2"),
    };
    return group("Retineri", items);
}

Control technicalUnemployment()
{
    const Controls items = {
        amount("Somaj tehnic decontat BA (per. anterioara)", "som32"),
        amount("Din care, aferent celei de-a 2-a luni in urma", "som32_2"),
        amount("Somaj tehnic suplimentat angajator (luna curenta)", "som33"),
    };
    return group("Somaj tehnic", items);
}

// A coda of 0 marks a contract that has not been saved yet. It is refused before the form opens,
// since the certificates are looked up by that code. The totals that the form returns write
// themselves into the contract in memory; this function saves nothing.
void takeCertificates(Sal& contract)
{
    if (contract.coda == 0)
        throw Refusal(saveEmployeeFirst);
    const CertificatesOf person{contract.coda, contract.cnp};
    capp.doform<CertificateTotals>(CertificatesOf::name, person).writeInto(contract);
}

// When there is no figure for last month, som32 keeps what it had. The test is for presence and
// not for size, so a figure of zero that was found does replace it. The companion field som32_2 is
// left alone.
void takeLastMonthsUnemployment(Sal& contract)
{
    if (const auto repaid = lastMonthsTechnicalUnemployment(capp.db(), contract.coda, capp.month))
        contract.som32 = *repaid;
}

Control leaveButtons(Sal& contract)
{
    constexpr int width = 23;
    return column({
        // Alt+M: the certificates are the month's most common entry, some eighty boxes past the first.
        button("Concedii &Medicale", [&contract] { takeCertificates(contract); }).chars(width),
        button("Som.teh. luna anterioara", [&contract] { takeLastMonthsUnemployment(contract); })
            .chars(width),
    });
}

} // namespace

Controls monthlyPage(Draft& draft)
{
    // Lambdas that capture this reference are bound to the Sal itself and not to the local name,
    // so they remain valid after the function returns, for as long as the Sal exists.
    Sal& contract = draft.contract;
    // Some ninety boxes: at the usual spacing the column of deductions alone outgrows a laptop's screen.
    return {row({
                    column({
                        row({hoursWorked(), daysByKind(), pay(draft)}),
                        row({technicalUnemployment(), netBonuses()}),
                    }),
                    deductions(),
                    column({tickets(contract), sickPay(), leaveButtons(contract)}),
                })
                .dense()};
}

} // namespace brv::employee
