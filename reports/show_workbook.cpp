#include "reports/show_workbook.h"

#include "platform/text.h"

namespace brv {

ShownFile showWorkbook(const Office& office, Dialogue& user, const Workbook& workbook,
                       const std::string& subject, Month month)
{
    const Path folder = office.dirdisc;
    makeFolder(folder);
    const std::string name = cat(subject, "_", trim(office.company().denumire), "_", month.year,
                                 zeroFata(month.month, 2), ".xlsx");
    ShownFile shown{folder / safeName(name)};
    writeXlsx(shown.file, workbook);
    shown.opened = user.open(shown.file);
    return shown;
}

void showWorkbookOrSayWhere(const Office& office, Dialogue& user, const Workbook& workbook,
                            const std::string& subject, Month month)
{
    const ShownFile shown = showWorkbook(office, user, workbook, subject, month);
    if (!shown.opened)
        user.inform(cat("Fisierul nu a putut fi deschis. Il gasiti in:\n", shown.file.string()));
}

} // namespace brv
