#pragma once

#include "tables/periods.h"

namespace brv {

/// A sum of amounts of several months, in whole lei. It is in old lei only when all of its months are.
class MoneyTotal {
public:
    void add(Month month, const Number& amount)
    {
        sum += inNewLei(amount, month);
        hasNewLei |= month >= denomination;
    }

    Number value() const { return round(hasNewLei ? sum : sum * oldLeiPerLeu); }

private:
    Number sum;
    bool hasNewLei = false;
};

} // namespace brv
