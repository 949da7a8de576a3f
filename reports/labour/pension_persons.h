#pragma once

#include "declarations/labour/archived_month.h"
#include "frame/dialogue.h"
#include "tables/labour_work.h"
#include "tables/pension_annexes.h"

namespace brv::labour {

/// A month can need three declarations to the pension house, filed apart.
enum class AnnexKind { Ordinary, TechnicalUnemployment, CivilContracts };

/// From this month a person has one row, however many his contracts.
constexpr Month contractsMerged = {2010, 9};

std::vector<Anexa> insuredPersons(const ArchivedMonth& archive, const std::vector<Detsalcas>& details,
                                  AnnexKind kind);

/// Lets the user rewrite the declared persons, and keeps those that he has marked as rectified.
void rectifyAnnex(Dialogue& user, std::vector<Anexa>& persons);

inline Number workedDays(const Anexa& person)
{
    return person.nn + person.dd + person.ss;
}

inline Number insuredDays(const Anexa& person)
{
    return workedDays(person) + person.pp + person.ppd + person.pps;
}

} // namespace brv::labour
