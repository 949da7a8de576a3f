#pragma once

#include "inputs/timesheet/sheet.h"

#include <QTableView>

namespace brv::timesheet {

/// The timesheet as a spreadsheet: the names, then a column for each day. Typing replaces the day's
/// entry and any move stores it; Enter goes on to the next working day and Delete clears.
class DayGrid : public QTableView {
public:
    /// `speciald` runs on a double click or F4, once the day's entry is accepted.
    DayGrid(Sheet& sheet, std::function<void()> speciald);

    /// Stores what is being typed. False when it was refused.
    bool commit();

    /// -1 on a sheet without contracts.
    int line() const { return currentIndex().row(); }
    /// 0 on the column of the names.
    int day() const { return currentIndex().column(); }

private:
    class Model;

    /// The cell that is being typed into.
    struct textspec {
        int line, day;
        QString text;
    };

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    bool typeKey(const QKeyEvent& key);
    void showTyped(const QString& text);
    void moveToNextWorkingDay();
    void openDetails();

    Sheet& sheet;
    std::function<void()> speciald;
    std::optional<textspec> typing;
};

} // namespace brv::timesheet
