#pragma once

#include "frame/dialogue.h"
#include "platform/formats/workbook.h"

namespace brv {

/// Opens the workbook in the user's spreadsheet program, from a temporary file of that
/// name; when nothing opens it, says where it lies.
void showWorkbook(Dialogue& user, const Workbook& workbook, const std::string& name);

} // namespace brv
