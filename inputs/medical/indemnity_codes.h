#pragma once

#include "platform/database/database.h"
#include "tables/medical.h"

namespace brv::medical {

/// OUG 158/2005 brought the codes of `tipcm`; those of `tipconc` served until then.
constexpr Month presentCodesFrom = {2006, 1};
/// Legea 141/2025 pays ordinary illness at 55, 65 or 75 % by its length, and the D112 holds the
/// percent of each certificate and the totals at each percent.
constexpr Month payByLengthFrom = {2025, 8};

/// The codes of `tipcm` that have rules of their own.
namespace code {
constexpr int ordinaryIllness = 1, infectiousDisease = 5, emergency = 6, quarantine = 7, maternity = 8;
constexpr int sickChild = 9, reducedHours = 10, tuberculosis = 12, cardiovascular = 13, cancerOrAids = 14;
constexpr int maternalRisk = 15, cancerPatientCare = 17, isolation = 51;
constexpr int gravelyIllChild = 91, quarantinedChild = 92;
} // namespace code

/// Ordinary illness bears code 2 among the codes of `tipconc`, which give code 1 to child raising.
int ordinaryIllnessIn(Month working);

/// The employer bears the first days of these; the fund bears all days of the others.
bool hasEmployerDays(int tip);
bool isTaxFree(int tip);
bool isInfectious(int tip);
bool isCareOfAnother(int tip);

/// The codes of the working month, each with the percent that it pays then.
std::vector<Tipcm> indemnityCodes(const Reader& db, Month working);
/// 0 for a code that is not among them.
Number percentOf(const std::vector<Tipcm>& codes, int tip);

} // namespace brv::medical
