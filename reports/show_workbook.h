#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"
#include "platform/formats/workbook.h"

namespace brv {

/// Where a workbook handed to the desktop was written, and whether a program took it.
struct ShownFile {
    Path file;
    bool opened = false;
};

/// Writes the workbook as `exportedFile` and opens it in the user's spreadsheet program.
ShownFile showWorkbook(const Office& office, Dialogue& user, const Workbook& workbook,
                       const std::string& subject, Month month);

/// The same, and says where the file lies: in a note, or in a message when no program took it.
void showWorkbookOrSayWhere(const Office& office, Dialogue& user, const Workbook& workbook,
                            const std::string& subject, Month month);

} // namespace brv
