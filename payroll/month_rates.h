#pragma once

#include "tables/calendar.h"
#include "tables/legal.h"
#include "tables/sal.h"

// The legal values that the program itself knows, beside those that the user keeps in `difproc`.
namespace brv {

/// From this month on the program sets the minimum wage and the employee's percents (OUG 114/2018).
constexpr Month exemptSectorsStart = {2019, 1};

/// `x2019`. A company of the construction, agriculture and IT scheme is calculated twice, because
/// the D112 declares both what its exempted employees would owe and what they do owe.
enum class Pass { Only = 0, WithoutExemption = 1, WithExemption = 2 };

/// The period row as the month is calculated and declared with it: from 2019 the national minimum
/// wage and the standard percents, whatever is stored.
Difproc standardRates(Difproc period, Month month);

/// The same for one contract in one pass: the second relieves an exempted employee.
Difproc contractRates(Difproc standard, const Sal& contract, Month month, Pass pass);

/// What a calculation of the month leaves in the stored row. A minimum wage that the user entered
/// for months that the program knows nothing of is kept.
Difproc ratesToStore(const Difproc& period, Month month);

/// The national minimum gross wage: the program's own from 2019 to 2026, else the period's.
Number minimumWage(const Difproc& period, Month month);

/// The pension percent of an exempted employee.
Number x21_25(const Sal& contract, Month month);

/// What is taken off the minimum wage for the minimum contribution bases.
Number x_200(Month month);

/// The gross up to which the exemption holds; from 2024 in proportion for a part of a month.
Number x_30000(const Sal& contract, Month month, const Calendar& calendar);

inline bool hiredOrLeftIn(const Sal& contract, Month month)
{
    return month.contains(contract.data_ang) || month.contains(contract.data_plec);
}

} // namespace brv
