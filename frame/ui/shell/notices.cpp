#include "frame/ui/shell/notices.h"

#include "frame/ui/shell/toolkit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace brv {
namespace {

QPointer<QLabel> note;
QPointer<QFrame> progress;
QElapsedTimer sincePainted;

QWidget* mainWindow()
{
    QWidget* window = frontWindow();
    while (window && window->parentWidget())
        window = window->parentWidget();
    return window;
}

void makeProgress()
{
    progress = new QFrame(mainWindow(), Qt::ToolTip);
    progress->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(progress);
    column->setContentsMargins(20, 16, 20, 18);
    column->addWidget(new QLabel("Asteptati"));
    column->addWidget(new QProgressBar);
    progress->resize(360, progress->sizeHint().height());
    if (const QWidget* under = progress->parentWidget())
        progress->move(under->geometry().center() - progress->rect().center());
    progress->show();
}

} // namespace

void showNote(const std::string& text)
{
    constexpr int shownMs = 3000;
    delete note;
    if (text.empty())
        return;
    note = new QLabel(qs(text), mainWindow(), Qt::ToolTip);
    note->setObjectName("note");
    note->setTextFormat(Qt::PlainText);
    note->setStyleSheet("background: #24506f; color: white; padding: 8px 14px;");
    note->adjustSize();
    if (const QWidget* under = note->parentWidget())
        note->move(under->geometry().topRight() + QPoint(-note->width() - 12, 22));
    note->show();
    QTimer::singleShot(shownMs, note, &QWidget::hide);
}

void showProgress(int done, int total)
{
    constexpr int firstMs = 300, everyMs = 80;
    if (done >= total)
        return endProgress();
    if (!sincePainted.isValid())
        sincePainted.start();
    if (sincePainted.elapsed() < (progress ? everyMs : firstMs))
        return;
    if (!progress)
        makeProgress();
    auto* bar = progress->findChild<QProgressBar*>();
    bar->setMaximum(total);
    bar->setValue(done);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sincePainted.start();
}

void endProgress()
{
    delete progress;
    sincePainted.invalidate();
}

} // namespace brv
