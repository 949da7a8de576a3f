#pragma once

#include "frame/ui/controls.h"
#include "inputs/incomes/beneficiaries.h"
#include "tables/other_incomes.h"

namespace brv {

/// What the list of incomes and the window of one income offer to choose from.
struct IncomeChoices {
    IncomeChoices();
    void readPersons();

    Choices types;
    Beneficiaries persons;
    Choices personsByCode, personsByName;
};

/// Edits an income, new or stored, and returns its key once it is saved. The year sets the tax on dividends.
std::optional<RowId> altevenm(const Alteven& income, int year, IncomeChoices& choices);

/// Edits a person outside the personnel file, or adds one when given none, and returns the saved code.
std::optional<std::string> altevenc(const Beneficiary& person);

} // namespace brv
