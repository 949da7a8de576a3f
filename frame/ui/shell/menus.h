#pragma once

#include "frame/menu.h"

#include <QMenuBar>

#include <array>

class QFrame;

// Both menus are built from the table `meniu`.
namespace brv {

class tavro_toolbar;

/// Runs the command as an action of the user.
void choose(const MenuCommand& command);
/// An entry whose command the program does not know is disabled too.
bool canChoose(const Meniu& entry);

class SystemMenu : public QMenuBar {
public:
    SystemMenu(const std::vector<Meniu>& entries, tavro_toolbar& toolbar, QWidget* parent);

    /// Evaluates every condition again.
    void refresh();

private:
    void addEntry(QWidget* into, const Meniu& entry, const std::vector<Meniu>& entries);
    QMenu* editMenu(tavro_toolbar& toolbar);
    QMenu* windowMenu();

    std::vector<std::pair<QAction*, std::function<bool()>>> conditions;
};

/// The menu on the main window's background: a small window of captions for each level.
class ScreenMenu : public QObject {
public:
    ScreenMenu(std::vector<Meniu> entries, QWidget* background);

    void hidemen(bool show);
    void refamen();

private:
    bool docom(const Meniu& entry);
    void fill(int level, int parent);

    std::vector<Meniu> entries;
    std::array<QFrame*, 5> meniuri;
};

} // namespace brv
