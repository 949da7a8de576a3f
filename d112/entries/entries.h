#pragma once

#include "frame/office.h"
#include "tables/d112_inputs.h"

#include <set>

// What the user enters for the declaration by hand. Each is stored whole or not at all, and
// reaches a month's declaration when that is next computed. They stay open after the month is closed:
// a rectifying declaration of a closed month is made of them and of the archive that the closing keeps.
namespace brv::d112 {

std::set<int> fiscalVector(const Reader& db);
void storeFiscalVector(const Office& office, const std::set<int>& codes);

struct ExtraTax {
    /// As `impsupl.tip`.
    int kind;
    std::string label;
    Number amount;
};

/// The kinds of tax that the company can add to, with the month's stored amounts.
std::vector<ExtraTax> extraTaxes(const Office& office, Month month);
/// The amounts of other kinds stay as they are.
void storeExtraTaxes(const Office& office, Month month, const std::vector<ExtraTax>& taxes);

/// Whether the month's subsidies, exemptions and reductions reach its declaration: OUG 79/2017 ended
/// the employer's unemployment contribution from 2018-01, and with it what was recouped from it.
bool declaresSubsidies(Month month);
inline constexpr std::string_view subsidiesEnded =
    "Din ianuarie 2018 angajatorul nu mai datoreaza contributia la somaj:\nsubventiile, scutirile si "
    "reducerile acesteia nu se mai declara in D112.";

/// Whether a scheme's amounts reach section C5 in a month that declares subsidies: from 2012-07 the tax
/// office refuses the kinds 5 and 9 there.
bool declaresScheme(const SubsidyScheme& scheme, Month month);
/// What the user is told of the amounts that are stored for schemes which the month does not declare;
/// empty when there are none.
std::string undeclaredSchemes(const Sumesom& entered, Month month);

/// Throws `Conflict` when somebody else has stored the month since `read` was read.
void storeSubsidies(const Office& office, const Sumesom& read, Sumesom edited);

} // namespace brv::d112
