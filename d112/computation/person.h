#pragma once

#include "d112/computation/month_data.h"
#include "d112/declaration.h"

namespace brv::d112 {

/// The tax office's types of insured: `a_1`, `b1_1`, `c_1` and `e3_2`.
namespace type {
constexpr int employee = 1, withoutContract = 3, auditor = 4, compensated = 5, administrator = 6;
constexpr int construction = 25, graduate = 26, cooperativeMember = 27, agriculture = 48, software = 54;
/// Employees with an untaxed part of the minimum wage, in 2022 and after.
constexpr int untaxedPart2022 = 49, untaxedPart = 51;
/// Section C.
constexpr int author = 17, civilConvention = 18, expert = 20, lessor = 26, athlete = 30,
              otherIncomeSupplement = 31;
/// Indemnities, which have rows of their own.
constexpr int childCare = 31, technicalUnemployment = 32, unemploymentSupplement = 33,
              cooperativeUnemployment = 35, reducedTime = 37, parentsDays = 39;
} // namespace type

/// `e3_3`.
namespace function {
constexpr int base = 1, other = 2, neither = 3;
} // namespace function

/// `asigscu`.
namespace exemption {
constexpr int none = 0, disability = 1, software = 2, construction = 7, agriculture = 9;
} // namespace exemption

/// The two values of `asigci` and `asigso`.
constexpr int covered = 1, notCovered = 2;

/// The sections that hold a person's wages: A for one plain contract, B for anything else, and
/// none of them when all his income belongs in C.
enum class Section : char { A = 'A', B = 'B', C = 'C' };

/// A contract as it is declared.
struct Entry {
    const Contract& row;
    Section section;
    int type;
    int function;
    /// The dependants that count for its personal deduction.
    int dependants;
};

struct Person {
    const Contracts& contracts;
    Section section;
    Asigurat asigurat;
    /// Without the incomes beside a wage that bear no contribution or tax.
    std::vector<Entry> entries;
};

/// Nothing for a person who has nothing to declare.
std::optional<Person> classify(const Contracts& contracts, int idasig, const MonthData& data);

std::vector<Coasigurati> coInsured(const Contracts& contracts, Month month);

/// What sections A and B.1 both say of a contract.
struct Terms {
    Terms(const Contract& row, Month month);

    int pensioner;
    bool fullTime;
    /// Of a part-time contract, as the declaration rounds them; else the full day.
    Number dailyHours;
    /// "N", or "P" and the daily hours.
    std::string workingTime;
    /// The contract wage stands in the first for the base contract, else in the second.
    Number baseWage, otherWage;
};

} // namespace brv::d112
