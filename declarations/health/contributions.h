#pragma once

#include "frame/health_payments.h"
#include "tables/arhiva.h"
#include "tables/health_houses.h"
#include "tables/legal.h"

#include <set>

// What an archived month owes to the county health houses, which collected it until the end of 2010.
namespace brv::health_house {

/// From this month each county's house got a declaration of its own.
constexpr Month declaredByHouse = {2006, 1};
/// From this month what stays unpaid is carried over.
constexpr Month balancesStart = {2007, 1};

/// Whether the row puts the person on the list of his house.
bool isInsured(const Arhiva1& row);
/// The days without work, child care among them from its month, for which a person stays insured.
Number insuredAbsence(const Arhiva1& row);

/// The rows of one month with the law of that month.
struct PayMonth {
    Month month;
    std::vector<Arhiva1> rows;
    Difproc rates;
    int workingDays = 0;
};

/// Before 2006 a company declared one set of totals.
struct CompanyTotals {
    Number employerBase, insuredBase, withheld, leaveDays;
};

CompanyTotals companyTotals(const PayMonth& pay);

/// The month's own figures for each house with insured persons, among those `known`; only `judet` of
/// the keys is set. With `allAtOwnHouse` the employer pays for everybody in its own county.
std::vector<Declsan> houseDeclarations(const PayMonth& pay, const std::set<int>& known, int ownHouse,
                                       bool allAtOwnHouse);

/// Adds what the month before left unpaid, also for a house that has nobody any more.
void carryOver(std::vector<Declsan>& houses, const std::vector<Declsan>& monthBefore);
void markPaid(Declsan& house, Month month, const Switches& switches);

/// "CCI", the employer's contribution for leave and indemnities (OUG 158/2005).
Number leaveFundContribution(const PayMonth& pay);
/// The health contribution for all the days of medical leave (Legea 145/1997).
Number leaveDaysContribution(const PayMonth& pay);

} // namespace brv::health_house
