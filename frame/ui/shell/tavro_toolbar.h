#pragma once

#include <QToolBar>

namespace brv {

class tavro_form;
enum class Move;

/// The navigation toolbar: one for all data-entry windows, acting on the one in front.
class tavro_toolbar : public QToolBar {
public:
    tavro_toolbar();

    /// Shows the buttons as that window allows them; without a window the toolbar is hidden.
    void serve(const tavro_form* form);

    QAction *cmdPrim, *cmdPrev, *cmdUrm, *cmdUlt, *cmdNou, *cmdSterg, *cmdSalv, *cmdUndo, *cmdExit, *cmdOut;

private:
    QAction* button(const char* icon, const char* tip, std::function<void(tavro_form&)> action);
    QAction* mover(const char* icon, const char* tip, Move (tavro_form::*move)());

    bool atFirst = false;
    bool atLast = false;
};

} // namespace brv
