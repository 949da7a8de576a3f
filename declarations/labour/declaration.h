#pragma once

#include "frame/office.h"
#include "tables/labour_work.h"

// The month's pension, unemployment and accident contributions, as declared before 2011.
namespace brv::labour {

/// The declaration last worked on; the first time, that of the working month.
Decldm workingDeclaration(const Office& office);
/// What is stored for the month, or else zeros with the due date.
Decldm declarationOf(const Office& office, Month month);
/// The same for a month that has just been calculated: its date must fall in the month after.
Decldm declarationAfterPayroll(const Office& office, Month month);

/// The row with all its figures taken afresh from the archive.
Decldm computed(const Office& office, Decldm row);

// What follows from a figure that the user has corrected.
void sumFunds(Decldm& row);
void settlePension(Decldm& row);
void settleEmployerUnemployment(const Office& office, Decldm& row);
void settleRiskFund(const Office& office, Decldm& row);
/// Until April 2001 the staff was counted, not averaged.
void checkStaff(Decldm& row);

/// Keeps the row as the working one and in the history, beside the health house's figures.
void salvdate(const Office& office, Decldm row);

} // namespace brv::labour
