#include "platform/ui/printer_setup.h"

#include "platform/ui/preview.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>

namespace brv {

// The page set-up dialog would offer only paper and margins, which every layout sets for itself.
void setImp()
{
    QPrintDialog setup(&printer(), QApplication::activeWindow());
    setup.setObjectName("frmSetImp");
    setup.setWindowTitle("Setare imprimanta");
    setup.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (auto* buttons = setup.findChild<QDialogButtonBox*>({}, Qt::FindDirectChildrenOnly))
        buttons->button(QDialogButtonBox::Ok)->setText("OK");
    setup.exec();
}

} // namespace brv
