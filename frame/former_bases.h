#pragma once

#include "frame/settings.h"
#include "tables/sal.h"

namespace brv {

enum class FormerBase { retrib, strei, sunu };

/// What a pension base is made of.
enum class WageShare { WithBonuses, WageAlone, BonusesAlone };

/// The month in which the program is working, which need not be that of the row.
struct WorkingMonth {
    Month month;
    Number zilel;
    /// Of the row's workplace, for the companies that count them by workplace.
    Number workplaceDays = 0;
};

/// The bases of the years in which contributions followed the contract's wage and not the gross pay.
Number calc_v(FormerBase name, const Sal& row, const Switches& company, const WorkingMonth& working,
              WageShare variant = WageShare::WithBonuses);

} // namespace brv
