#pragma once

#include "payroll/calculation/run.h"
#include "payroll/month/opening.h"

namespace brv {

/// What the calculation is handed of the rooms above it.
DeclarationStep declarationStep();

/// What the month's opening is handed: the certificates' sum of their own dialog.
CertificateSum certificateSum();

/// The calculation of the working month as the button "Calculeaza" runs it, D112 tables included,
/// without the backup before it and the question about the dependants after it.
bool calculateMonth(const Office& office, Dialogue& user, Selection selection = {});

} // namespace brv
