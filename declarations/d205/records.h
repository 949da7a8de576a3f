#pragma once

#include "inputs/incomes/beneficiaries.h"
#include "tables/firma.h"
#include "tables/other_incomes.h"

namespace brv::d205 {

/// All that one person was paid in the year under one income type, payment kind and function.
struct YearlyIncome : Alteven {
    Beneficiary person = {};
    /// Unique in the declaration; empty in 2012, which had none.
    std::string id = {};
};

struct Declaration {
    int year;
    bool rectifying;
    Firma firma;
    std::vector<YearlyIncome> records;
};

/// From 2016 salaries are declared in the D112 alone.
constexpr int lastYearWithSalaries = 2015;

/// In order of income type, personal code, payment kind and function.
std::vector<YearlyIncome> recordsOf(const Reader& db, int year);

void addAmounts(Alteven& total, const Alteven& more);

} // namespace brv::d205
