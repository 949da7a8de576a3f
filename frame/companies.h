#pragma once

#include "frame/office.h"

namespace brv {

/// Makes the folder and the database of a new company, with its first workplace, and lists it
/// last, so that a failure leaves no trace. It starts in the working month.
Soc addCompany(const Office& office, const std::string& name);

void renameCompany(const Office& office, int company, const std::string& name);
void invalidateCompany(const Office& office, int company, bool invalid);

/// What follows the program's name in the caption of the main window.
std::string companyCaption(const Office& office);

} // namespace brv
