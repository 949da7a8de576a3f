#pragma once

#include "frame/office.h"
#include "tables/labour_work.h"

namespace brv::d100 {

constexpr int firstYear = 2007, lastYear = 2010;

/// What the company owes the state under one position.
struct Obligation {
    Decl100 position;
    Number amount;
    /// Only the contribution for leave has one: the indemnities that the company has advanced.
    std::optional<Number> deducted = {};

    Number rest() const { return deducted ? max(amount - *deducted, 0) : amount; }
};

/// In months; `trimsan` is the company's periodicity.
int periodLength(int trimsan, int year);
/// The last month of the period that holds this one.
Month periodEnd(int trimsan, Month month);

/// The ten obligations, by position, of the period that ends with that month.
std::vector<Obligation> obligationsOf(const Office& office, Month last);

} // namespace brv::d100
