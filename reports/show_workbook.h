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

/// Writes the workbook into the export folder, under its subject with the company and the month so
/// that another month or company does not take its place, and opens it in the user's spreadsheet
/// program. It holds wages: it goes where the user keeps such files, not among the system's
/// temporary ones.
ShownFile showWorkbook(const Office& office, Dialogue& user, const Workbook& workbook,
                       const std::string& subject, Month month);

/// The same, and says where the file lies when no program opens it.
void showWorkbookOrSayWhere(const Office& office, Dialogue& user, const Workbook& workbook,
                            const std::string& subject, Month month);

} // namespace brv
