/*
 * Small Qt helpers: an icon by name from the built-in resources, the window to put a dialog over,
 * and an event filter made from a function.
 */
#include "frame/ui/shell/toolkit.h"

#include <QApplication>
#include <QWidget>

namespace brv {
namespace {

class Watcher : public QObject {
public:
    Watcher(QObject* watched, std::function<bool(QEvent&)> filter)
        : QObject(watched), filter(std::move(filter))
    {
        watched->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override { return filter(*event); }

    std::function<bool(QEvent&)> filter;
};

} // namespace

QIcon picture(const char* name)
{
    return QIcon(QString(":/graph/%1.svg").arg(name));
}

QWidget* frontWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // Without an active modal dialog the first main window found is taken, or null if there is
    // none.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QMainWindow"))
            return window;
    return nullptr;
}

void watchEvents(QObject* object, std::function<bool(QEvent&)> filter)
{
    // Nobody has to keep the pointer: the watched object becomes the parent and deletes the filter
    // with itself.
    new Watcher(object, std::move(filter));
}

} // namespace brv
