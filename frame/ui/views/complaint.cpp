#include "frame/ui/views/view.h"

#include <QLabel>
#include <QMdiSubWindow>

namespace brv {
namespace {

/// The window that the field stands in: a dialog, or a window inside the main one.
QWidget* hostOf(QWidget* field)
{
    QWidget* host = field;
    while (host->parentWidget() && !host->isWindow() && !qobject_cast<QMdiSubWindow*>(host->parentWidget()))
        host = host->parentWidget();
    return host;
}

} // namespace

void Complaint::say(QWidget* field, const QString& text, QRect part)
{
    QWidget* host = hostOf(field);
    if (!label || label->parentWidget() != host) {
        clear();
        label = new QLabel(host);
        label->setObjectName("complaint");
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setStyleSheet("background: #fdecea; color: #8a1c1c; border: 1px solid #d0453b; border-radius: "
                             "3px; padding: 2px 8px;");
    }
    label->setText(text);
    label->adjustSize();
    // Beside a box where the window has room; under a cell, whose neighbours are boxes too.
    const bool isCell = !part.isNull();
    if (!isCell)
        part = field->rect();
    QPoint at =
        field->mapTo(host, QPoint(part.right() + 6, part.top() + (part.height() - label->height()) / 2));
    if (isCell || at.x() + label->width() > host->width() - 4)
        at = field->mapTo(host, QPoint(part.left(), part.bottom() + 3));
    label->move(at);
    label->raise();
    label->show();
}

void Complaint::clear()
{
    delete label;
}

Complaint::~Complaint()
{
    clear();
}

} // namespace brv
