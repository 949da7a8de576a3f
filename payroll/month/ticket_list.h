#pragma once

#include "frame/office.h"
#include "platform/report/report.h"

namespace brv {

/// The list on which those who get meal tickets in the working month sign for them.
Report tichete(const Office& office);

} // namespace brv
