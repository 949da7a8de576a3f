#include "reports/show_workbook.h"

#include "platform/desktop.h"

namespace brv {

void showWorkbook(Dialogue& user, const Workbook& workbook, const std::string& name)
{
    const Path file = makePrivateFolder() / cat(name, ".xlsx");
    writeXlsx(file, workbook);
    if (!user.open(file))
        user.inform(cat("Fisierul nu a putut fi deschis. Il gasiti in:\n", file.string()));
}

} // namespace brv
