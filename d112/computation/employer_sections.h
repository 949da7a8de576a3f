#pragma once

#include "d112/computation/insured_sections.h"

// The employer's sections, in the order in which they are built: each reads the insured persons and
// the sections before it.
namespace brv::d112 {

using Errors = std::vector<std::string>;

/// What the obligations need to know of the exempted persons, beyond their sections.
struct Exemptions {
    Number tax;
    HealthContribution health;
};

/// A month that is no longer the company's latest keeps the company's data that it declared, since
/// the company's data hold from the month in which they were changed: a correction of the month is
/// written as the first file was, and only what that file lacked comes from the data of today.
void keepDeclaredIdentity(const Reader& db, const Office& office, MonthData& data);
/// A change of the company's data made while such a month is the working month corrects what that
/// month declared: the fields that the change moves are written into its identity, the others stay.
void correctDeclaredIdentity(Transaction& tx, const Office& office, const Firma& before, const Firma& after);
/// The work-accident rate of a month before 2018 that declared `employer`: the law's for the activity
/// it declared, or, where no list in place gives that, the rate it declared.
Number declaredAccidentPercent(const Reader& db, Month month, const Angajator& employer);
/// The root and the employer's identification.
void addIdentity(Declaration& declaration, const MonthData& data);
/// C.3 and G.
void addAccidentsAndDeathAids(Declaration& declaration, const MonthData& data);
/// B, D and E.1.
void addHeadCounts(Declaration& declaration);
/// C.1.
void addWorkingConditions(Declaration& declaration, const MonthData& data);
/// C.2.
void addMedicalLeave(Declaration& declaration, const MonthData& data);
/// C.4 to C.7.
void addWorkInsurance(Declaration& declaration, const MonthData& data);
/// What the user is told of the subsidies entered for the month: how much of them the employer's
/// unemployment contribution could not hold, or that the month has no place for them.
std::optional<std::string> subsidyNote(const Sumesom& entered, const Number& contribution, Month month);
/// F.1 and F.2.
void addTaxByEstablishment(Declaration& declaration, const MonthData& data, const Exemptions& exemptions,
                           Errors& errors);
/// A, and the totals that follow from it.
void addObligations(Declaration& declaration, const MonthData& data, const Exemptions& exemptions,
                    Errors& errors);

/// One section's rows, of all the insured: rowsIn(declaration, &Insured::b4).
template <typename Rows>
auto rowsIn(const Declaration& declaration, Rows Insured::*section)
{
    std::vector<std::reference_wrapper<const typename Rows::value_type>> rows;
    for (const Insured& insured : declaration.insured) {
        const Rows& own = insured.*section;
        if constexpr (requires { own.begin(); })
            rows.insert(rows.end(), own.begin(), own.end());
        else if (own)
            rows.emplace_back(*own);
    }
    return rows;
}

/// Whether the person counts in the employer's unemployment figures.
bool paysUnemployment(const Insured& insured);
/// Whether the person counts among those insured for leave and indemnities (B_sanatate), whose pay
/// bears the employer's contribution for them.
bool isInsuredForLeave(const Insured& insured);
/// The person's base of the wage guarantee fund, and from 2018 of the work insurance that took its
/// place, all his contracts together: section C.4 adds it up, and so does the gross wage fund.
Number workInsuranceBase(const Insured& insured);

} // namespace brv::d112
