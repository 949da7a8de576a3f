#pragma once

#include "platform/date.h"

namespace brv {

/// The declaration to the health houses. Given a month, it computes that month at once.
void actdoc(std::optional<Month> month);

/// The declaration to the labour directorate; that of a month just calculated is computed at once.
void actdm(std::optional<Month> calculated);
void detdm2(Month month);
void decl100();

/// The file of the work-book commissions.
void comis();
/// The conversion of the labour registry's spreadsheets.
void revisal();

} // namespace brv
