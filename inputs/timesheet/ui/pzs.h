#pragma once

#include "inputs/timesheet/sheet.h"

namespace brv::timesheet {

/// Asks for the overtime and the night hours of a day that has hours, and stores them.
void pzs(Sheet& sheet, int line, int day);

} // namespace brv::timesheet
