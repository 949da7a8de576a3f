#pragma once

#include "platform/database/table.h"

#include <functional>
#include <memory>

class QWidget;

// Windows are declared from these pieces and include no widget; docs/windows.md shows how.
namespace brv {

/// Where a control keeps its value.
struct Source {
    Source() = default;
    /// A field of the window's row, which also gives the width and the decimals.
    Source(const char* field) : name(field) {}
    template <TableRow R>
    Source(R* row, std::string_view field) : Source(R::table().field(field), row)
    {
    }
    Source(const Field& field, void* row);
    Source(std::string* text);
    Source(int* whole);
    Source(bool* flag);
    Source(Date* date);
    Source(Number* number);
    template <int Decimals>
    Source(Fixed<Decimals>* stored)
        : Source(
              Kind::Num, [=] { return Value(*stored); },
              [=](const Value& value) { *stored = value.number(); })
    {
        decimals = Decimals;
    }
    /// Without `set` the control only shows.
    Source(Kind kind, std::function<Value()> get, std::function<void(const Value&)> set = {});

    std::string name;
    Kind kind = Kind::Text;
    int width = 0;
    int decimals = 0;
    std::function<Value()> get;
    std::function<void(const Value&)> set;
};

/// An entry of a list. The code is what is stored, never the position.
struct Choice {
    std::string text;
    Value code;

    bool operator==(const Choice&) const = default;
};

using Choices = std::vector<Choice>;
using Action = std::function<void()>;
using Condition = std::function<bool()>;

/// What may be typed.
struct Mask {
    int width = 0;
    int decimals = 0;
    bool capitals = false;
    bool digitsOnly = false;
};

/// A column of a grid. Rows are told by their index.
struct Column {
    Column(std::string heading, const char* field);
    Column(std::string heading, std::function<Value(int row)> get);

    /// Writes into the field, or hands the value over. Either may throw a `Refusal`.
    Column editable() const;
    Column editable(std::function<void(int row, const Value&)> set) const;
    Column choices(Choices list) const;
    Column capitals() const;
    Column digits(int width, int decimals = 0) const;
    /// As wide as so many characters.
    Column chars(int count) const;

    std::string heading;
    std::string field;
    std::function<Value(int)> get;
    std::function<void(int, const Value&)> set;
    std::function<bool(int)> isEditable;
    std::function<void(int)> press;
    Choices list;
    Mask mask;
    int shownWidth = 0;
};

/// A button in every row, pressed with a click or the space bar.
Column buttonColumn(const std::string& caption, std::function<void(int row)> press);

/// The background of a grid's row.
enum class Tint { None, Yellow, Grey };

/// The rows under a grid: how many there are and, where columns name fields, where each lies.
struct Rows {
    template <typename R>
    Rows(std::vector<R>* rows) : count([=] { return static_cast<int>(rows->size()); })
    {
        if constexpr (TableRow<R>) {
            table = &R::table();
            at = [=](int row) -> void* { return &(*rows)[row]; };
        }
    }
    Rows(std::function<int()> count = {}, const Table* table = nullptr, std::function<void*(int)> at = {});

    std::function<int()> count;
    const Table* table = nullptr;
    std::function<void*(int)> at;
};

struct ControlSpec;

/// One declared control or container. After every action of the user the window reads all values
/// and conditions again, so a handler only changes data.
class Control {
public:
    explicit Control(std::shared_ptr<ControlSpec> spec) : spec(std::move(spec)) {}

    /// For `Form::focus` and for tests; a field's control has the field's name already.
    Control named(std::string name);
    Control caption(std::function<std::string()> text);
    Control tip(std::string text);
    Control enabledWhen(Condition condition);
    Control visibleWhen(Condition condition);
    Control readOnly();
    Control bold();
    /// As wide as so many characters; as high as so many lines; taking the room that is left.
    Control chars(int count);
    Control lines(int count);
    Control grows();
    /// Its lines closer together: for a page with more lines of boxes than a laptop's screen holds
    /// at the usual spacing.
    Control dense();

    /// "999.99"
    Control mask(std::string_view nines);
    Control maxLength(int count);
    Control capitals();
    Control digitsOnly();
    Control password();
    /// A number box that is empty while it holds 0.
    Control blankZero();
    Control range(Number lowest, Number highest);
    Control range(Number lowest, std::function<Number()> highest);
    /// How far the arrows of a spinner move it.
    Control step(int size);
    /// A value for which it answers false is not stored, and the focus stays.
    Control validIf(std::function<bool(const Value&)> check);
    /// Stores at every keystroke instead of on leaving.
    Control live();

    /// After the user's value has been stored; of a page, when it comes to the front. When it throws,
    /// the old value is put back.
    Control onChange(Action action);
    Control onLeave(Action action);
    /// Enter, in a box, a list or a grid.
    Control onEnter(Action action);
    Control onDoubleClick(Action action);
    /// Of a grid, after a cell has been written.
    Control onEdit(std::function<void(int row, const std::string& field)> action);

    /// Of a grid, in place of the alternating colours.
    Control tinted(std::function<Tint(int row)> tint);

    /// The row of a grid (-1 is none) or the page of tabs.
    Control current(Source index);
    /// The choices come from the database: they are asked for again only when `refresh` says so.
    Control queried();
    Control horizontal();
    /// The button that Enter presses; without one, Enter moves on like Tab.
    Control isDefault();
    /// The button that Esc and the close box press.
    Control isCancel();

    std::shared_ptr<ControlSpec> spec;
};

using Controls = std::vector<Control>;

// In a caption "&" marks the hot key.

/// A box for a text, a number or a date, as the source has it.
Control text(std::string label, Source source);
Control spinner(std::string label, Source source);
Control memo(std::string label, Source source);
/// On a flag, or on a number that is 1 or 0.
Control check(std::string caption, Source source);
Control combo(std::string label, Source source, Choices choices);
Control combo(std::string label, Source source, std::function<Choices()> choices);
Control options(std::string label, Source source, Choices choices);
/// The captions may change, their number may not.
Control options(std::string label, Source source, std::function<Choices()> choices);
Control list(std::string label, Source source, std::function<Choices()> choices);
/// A list in which any number of entries are ticked.
Control checklist(std::string label, std::vector<Value>* ticked, std::function<Choices()> choices);
Control grid(Rows rows, std::vector<Column> columns);

Control label(std::string text);
Control label(std::function<std::string()> text);
Control button(std::string caption, Action action);
/// The small button beside a box that opens a chooser.
Control browse(Action action);
/// A path with its chooser.
Control folderBox(std::string label, std::string* path, std::string chooserTitle = {});
Control fileBox(std::string label, std::string* path, std::string filter);
/// A widget of the window's own; `refresh` is called whenever the controls are read again.
Control widget(QWidget* own, Action refresh = {});

/// One under the other, with their labels aligned; a group has a titled frame.
Control column(Controls items);
Control group(std::string title, Controls items);
/// Side by side. In a column, the label of its first item is aligned with the others.
Control row(Controls items);
/// Cells in rows and columns.
Control matrix(std::vector<Controls> cells);
Control tabs(Controls pages);
Control page(std::string title, Controls items);
/// A row of buttons at the right.
Control buttons(Controls items);
/// Empty room in a row or a column; an empty cell of a matrix.
Control stretch();

} // namespace brv
