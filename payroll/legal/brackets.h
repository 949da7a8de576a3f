#pragma once

#include "platform/database/database.h"
#include "tables/legal.h"

namespace brv {

/// Cuts or extends both sets of the period's tax brackets to its `pozitii`. A new bracket is one
/// leu wide and untaxed, until the user fills it in.
void resizeBrackets(Transaction& tx, const Impded& period);

/// Stores the field that was typed into a bracket, and carries the change through those above it.
void storeBracketField(Transaction& tx, const Impded2& bracket, std::string_view field);

} // namespace brv
