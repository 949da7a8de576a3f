#include "reports/show_workbook.h"

#include "frame/export_files.h"
#include "platform/text.h"

namespace brv {

ShownFile showWorkbook(const Office& office, Dialogue& user, const Workbook& workbook,
                       const std::string& subject, Month month)
{
    ShownFile shown{exportedFile(office, subject, month, ".xlsx")};
    writeXlsx(shown.file, workbook);
    shown.opened = user.open(shown.file);
    return shown;
}

void showWorkbookOrSayWhere(const Office& office, Dialogue& user, const Workbook& workbook,
                            const std::string& subject, Month month)
{
    const ShownFile shown = showWorkbook(office, user, workbook, subject, month);
    // The desktop may report a file as opened that no program takes, so where it lies is always said.
    if (shown.opened)
        user.note(cat("Fisierul este in ", shown.file.string()));
    else
        user.inform(cat("Fisierul nu a putut fi deschis. Il gasiti in:\n", shown.file.string()));
}

} // namespace brv
