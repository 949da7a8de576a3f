#pragma once

#include <QEventLoop>
#include <QMainWindow>

#include <memory>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QToolButton;

namespace brv {

class ScreenMenu;
class SystemMenu;
class tavro_form;
class tavro_toolbar;

/// Holds the data-entry windows, under the menu bar and between the toolbars.
class MainWindow : public QMainWindow {
public:
    MainWindow();
    ~MainWindow() override;

    void exec() { loop.exec(); }
    void finish();

    void adopt(std::unique_ptr<tavro_form> form);
    void dispose(tavro_form& form);
    tavro_form* frontForm() const;
    bool isPreviewing() const;

    /// The caption and the month toolbar, and then what `refreshActions` does.
    void refa();
    /// What can be chosen now, in both menus and on the navigation toolbar.
    void refreshActions();

private:
    struct Held {
        std::unique_ptr<tavro_form> form;
        QMdiSubWindow* window;
        bool isClosed = false;
    };

    void addMonthToolbar();
    void addMenuToolbar();
    void activated();
    void closeEvent(QCloseEvent* event) override;

    QEventLoop loop;
    QMdiArea* area;
    tavro_toolbar* navigation;
    SystemMenu* systemMenu;
    ScreenMenu* screenMenu;
    QAction *monthName, *year, *workingDays;
    std::vector<Held> held;
    const tavro_form* lastActive = nullptr;
};

} // namespace brv
