#pragma once

#include "payroll/calculation/lsv.h"

namespace brv::calculation {

/// Why a contract has no results.
enum class Obstacle { NothingToCompute, NoNorm };

/// To be asked before `calculs` or a solver is: they need a contract without one.
std::optional<Obstacle> obstacleOf(const PayCase& c);

/// The pay of one contract for one month, from its hours to what is left to pay. It reads and stores
/// nothing, so the solvers may call it as often as they like.
Lsv calculs(const PayCase& c, const Trial& trial = {});

/// The tax and the rest to pay once more, from the gross and the contributions that the row holds.
Lsv recalculateTax(const PayCase& c);

/// The same, written into the archived row; `carriedDues` are those of the person's other functions.
void takeNewTax(Arhiva1& row, const PayMonth& period, const Number& carriedDues = 0);

} // namespace brv::calculation
