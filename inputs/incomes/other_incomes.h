#pragma once

#include "platform/database/database.h"
#include "tables/other_incomes.h"

namespace brv {

/// The first income of an empty list.
Alteven firstIncome(Month working, const std::string& cnp);
/// Another income of the same day, person and kind, without amounts.
Alteven incomeLike(const Alteven& model);

/// Whether the income's type lets the user fill that field.
bool isTyped(const Alteven& income, std::string_view field);
/// Gives the other fields the values that the type lays down.
void schimbatip(Alteven& income);
/// The tax that is proposed; the user types another where the law has moved on.
Number proposedTax(const Alteven& income, int year);

/// `stored` is the row as it was read, or nothing for a new income, which gets its key.
void saveIncome(Database& db, Alteven& income, const std::optional<Alteven>& stored);
void deleteIncome(Database& db, const Alteven& income);

/// What is left empty does not narrow the list.
struct IncomeFilter {
    std::optional<int> year = {}, month = {};
    std::optional<std::string> type = {}, cnp = {};
};

std::vector<Alteven> otherIncomes(const Reader& db, const IncomeFilter& filter);

} // namespace brv
