#include "d112/computation/arithmetic.h"
#include "d112/computation/obligation_amounts.h"
#include "d112/computation/periods.h"
#include "payroll/month_rates.h"
#include "personnel/employee/contract_terms.h"

namespace brv::d112 {
namespace {

constexpr MonthRange from(Month first)
{
    return {.first = first};
}

constexpr MonthRange before(Month end)
{
    return {.last = end - 1};
}

/// The months in which a code is worked out at all.
MonthRange monthsOwed(int code)
{
    if (among(code, {411, 416, 421, 422, 423, 431, 438, 439, 448}))
        return before(contributionTransfer);
    if (among(code, {480, 481, 482}))
        return from(contributionTransfer);
    if (among(code, {419, 424}))
        return before(since::incomeKindsApart);
    if (among(code, {451, 461}))
        return from(since::incomeKindsApart);
    if (among(code, {452, 453, 462, 463}))
        return {since::incomeKindsApart, since::autumn2017Form - 1};
    if (among(code, {615, 616}))
        return before(since::autumn2017Form);
    if (among(code, {473, 474}))
        return from(since::sportsContracts);
    if (among(code, {458, 459}))
        return from(minimumBasesRestored);
    if (among(code, {486, 487}))
        return from(since::agricultureScheme);
    if (code == 484)
        return from(exemptSectorsStart);
    return code == 469 ? from(since::taxSections) : MonthRange();
}

/// The tax office refuses a code outside the months of its nomenclature, even with amounts of zero.
/// Within `monthsOwed` an amount is declared all the same: a refusal is better than a debt unseen.
bool isInNomenclature(int code, Month month)
{
    using since::withoutOtherIncomes;
    constexpr Month lastExemptMonth = exemptSectorsInForce.last;
    switch (code) {
    case 451:
    case 461:
    case 469:
    case 611: return !withoutOtherIncomes.contains(month);
    case 619: return month >= since::taxSections && !withoutOtherIncomes.contains(month);
    case 615: return month >= since::incomeKindsApart;
    case 625: return month >= since::sportsContracts;
    case 483:
    case 486: return MonthRange{exemptSectorsStart, lastExemptMonth}.contains(month);
    case 488: return MonthRange{healthExemptionEnded, lastExemptMonth}.contains(month);
    case 484:
    case 487: return month < untaxedWagePart;
    default: return true;
    }
}

/// The exempt sectors owe the same two amounts under different codes. A company that names no
/// sector may use either pair, but not both.
bool isOfCompanysSector(int code, const MonthData& data)
{
    const int own = data.firma.bifa_agcon;
    const bool farming = own == sector::agriculture && data.month >= since::agricultureScheme;
    const auto& vector = data.fiscalVector;
    switch (code) {
    case 483: return !farming && own != sector::software;
    case 484: return !farming;
    case 486: return farming || (own == 0 && !(vector.contains(483) && vector.contains(486)));
    case 487:
        return farming || (own != sector::construction && !(vector.contains(484) && vector.contains(487)));
    case 488: return own == sector::software;
    default: return true;
    }
}

Number dueUnder(const Declaration& declaration, int code)
{
    return sumIf(
        declaration.a, [&](const AngajatorA& row) { return row.a_codoblig == code; }, &AngajatorA::a_datorat);
}

/// What the employer paid for the funds beyond what he owed them.
void setRecoverable(Declaration& declaration, const MonthData& data)
{
    const AngajatorC3 c3 = declaration.c3.value_or(AngajatorC3());
    const Number paidForAccidents =
        c3.c3_suma + percentOf(c3.c3_14, data.rates.prcci) + dueUnder(declaration, 448);
    declaration.c1.c1_6 = max(0, c3.c3_aj_suma - declaration.c1.c1_t3);
    declaration.c1.c1_7 = max(0, paidForAccidents - dueUnder(declaration, 416));
}

} // namespace

void addObligations(Declaration& declaration, const MonthData& data, const Exemptions& exemptions,
                    Errors& errors)
{
    const Month month = data.month;
    for (const D112c& obligation : data.obligations) {
        const int code = obligation.cod;
        if (!monthsOwed(code).contains(month) || !isOfCompanysSector(code, data))
            continue;
        const auto [due, deducted, exempt] = amountsOf(code, declaration, data, exemptions);
        if (!data.fiscalVector.contains(code)) {
            if (due > 0 || deducted > 0)
                errors.push_back("Eroare! In vectorul fiscal nu apare pozitia\r\n" + obligation.descriere +
                                 "\r\nBifati-o in Intretinere, j. Setare Vector Fiscal.");
        } else if (due || deducted || isInNomenclature(code, month)) {
            declaration.a.push_back(
                {.a_codoblig = code,
                 .a_codbuget = month < since::singleBudgetAccount ? obligation.codb : obligation.codb1,
                 .a_datorat = due,
                 .a_deducere = deducted,
                 .a_plata = due - deducted - exempt,
                 .a_scutit = exempt});
        }
    }
    setRecoverable(declaration, data);
    declaration.angajator.totalplata_a = sum(declaration.a, &AngajatorA::a_plata);
}

} // namespace brv::d112
