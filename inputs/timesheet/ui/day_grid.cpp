#include "inputs/timesheet/ui/day_grid.h"

#include "frame/ui/mesaj.h"
#include "frame/ui/shell/toolkit.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>

#include <utility>

namespace brv::timesheet {
namespace {

constexpr int lettersOfEntry = 2;

const QColor dayOffHeading(0xc6, 0x28, 0x28);
const QColor dayOffShade(0xf6, 0xe6, 0xe6);
const QColor extraHoursShade(0xff, 0xf5, 0xa8);

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

class DayGrid::Model : public QAbstractTableModel {
public:
    explicit Model(DayGrid& grid) : QAbstractTableModel(&grid), grid(grid), sheet(grid.sheet) {}

private:
    int rowCount(const QModelIndex&) const override { return int(sheet.lines().size()); }
    int columnCount(const QModelIndex&) const override { return sheet.lastDay() + 1; }

    QVariant headerData(int day, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        const bool isDayOff = day > 0 && !sheet.isWorkingDay(day);
        switch (role) {
        case Qt::DisplayRole: return day > 0 ? QString::number(day) : "Nume, prenume";
        case Qt::ForegroundRole: return isDayOff ? QBrush(dayOffHeading) : QVariant();
        case Qt::FontRole: return isDayOff ? bold(grid.font()) : QVariant();
        default: return {};
        }
    }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        if (cell.column() > 0)
            return dayData(cell.row(), cell.column(), role);
        return role == Qt::DisplayRole ? qs(sheet.lines()[cell.row()].name) : QVariant();
    }

    QVariant dayData(int line, int day, int role) const
    {
        const bool isTyped = grid.typing && grid.typing->line == line && grid.typing->day == day;
        switch (role) {
        case Qt::DisplayRole: return isTyped ? grid.typing->text : qs(sheet.at(line, day).entry);
        case Qt::FontRole: return isTyped ? bold(grid.font()) : QVariant();
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        case Qt::BackgroundRole:
            if (sheet.at(line, day).extra.any())
                return extraHoursShade;
            return sheet.isWorkingDay(day) ? QVariant() : dayOffShade;
        default: return {};
        }
    }

    const DayGrid& grid;
    const Sheet& sheet;
};

DayGrid::DayGrid(Sheet& sheet, std::function<void()> speciald) : sheet(sheet), speciald(std::move(speciald))
{
    setModel(new Model(*this));
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);

    const int lineHeight = fontMetrics().height() + 7;
    const int dayWidth = QFontMetrics(bold(font())).horizontalAdvance("CO") + 12;
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(lineHeight);
    verticalHeader()->setDefaultSectionSize(lineHeight);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(dayWidth);
    horizontalHeader()->setDefaultSectionSize(dayWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    setMinimumSize(dayWidth * (sheet.lastDay() + 8), lineHeight * 20);

    setCurrentIndex(model()->index(0, 0));
    moveToNextWorkingDay();
    connect(this, &QTableView::doubleClicked, this, [this] { openDetails(); });
}

bool DayGrid::commit()
{
    // Taken first: the message of a refusal takes the focus away, which asks for a commit again.
    const auto cell = std::exchange(typing, std::nullopt);
    if (!cell)
        return true;
    bool accepted = false;
    guarded([&] { accepted = sheet.special(cell->line, cell->day, cell->text.toStdString()); });
    viewport()->update();
    if (!accepted)
        setFocus();
    return accepted;
}

void DayGrid::keyPressEvent(QKeyEvent* event)
{
    if ((day() > 0 && typeKey(*event)) || !commit())
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        moveToNextWorkingDay();
    else if (event->key() == Qt::Key_F4)
        openDetails();
    else
        QTableView::keyPressEvent(event);
}

void DayGrid::mousePressEvent(QMouseEvent* event)
{
    if (commit())
        QTableView::mousePressEvent(event);
}

void DayGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason)
        commit();
}

// After an entry Tab goes to the day beside it; otherwise it leaves the grid.
bool DayGrid::focusNextPrevChild(bool next)
{
    if (!typing)
        return QTableView::focusNextPrevChild(next);
    if (commit())
        setCurrentIndex(moveCursor(next ? MoveRight : MoveLeft, {}));
    return true;
}

/// False for a key that is no part of an entry.
bool DayGrid::typeKey(const QKeyEvent& key)
{
    const QString typed = typing ? typing->text : QString();
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_CapsLock: return true;
    case Qt::Key_Backspace: showTyped(typed.left(typed.size() - 1)); return true;
    case Qt::Key_Delete:
        showTyped({});
        commit();
        return true;
    case Qt::Key_Escape: viewport()->update(); return std::exchange(typing, std::nullopt).has_value();
    default: break;
    }
    const bool isLetter = !key.text().isEmpty() && key.text().front().isPrint() &&
                          !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (isLetter)
        // One letter more than an entry holds, so that "105" or "7.5" is refused rather than cut short.
        showTyped((typed + key.text().toUpper()).left(lettersOfEntry + 1));
    return isLetter;
}

void DayGrid::showTyped(const QString& text)
{
    typing = {line(), day(), text.trimmed()};
    update(currentIndex());
}

void DayGrid::moveToNextWorkingDay()
{
    for (int next = line(), from = day() + 1; next >= 0 && next < model()->rowCount(); ++next, from = 1)
        for (int day = from; day <= sheet.lastDay(); ++day)
            if (sheet.isWorkingDay(day))
                return setCurrentIndex(model()->index(next, day));
}

void DayGrid::openDetails()
{
    if (day() > 0 && commit())
        guarded(speciald);
    viewport()->update();
}

} // namespace brv::timesheet
