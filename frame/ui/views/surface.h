#pragma once

#include "frame/ui/views/view.h"

class QGridLayout;
class QKeyEvent;

namespace brv {

class Form;

/// The widgets of a form, and the traffic between them and its data.
class Surface {
public:
    Surface(Form& form, QWidget* root);
    ~Surface();

    QWidget* root() const { return top; }
    void setRow(const Table& table, void* row);
    void build(Controls controls);

    void load(Redraw extent);
    bool commitAll();
    void focus(const std::string& name, int column);
    void focusFirst();
    /// Presses the enabled button that has this role.
    bool press(bool ControlSpec::*role);
    /// What Enter does after a control has stored its value.
    void moveOn();
    bool isStale(const std::string& list);

    /// Stores the user's value and tells the form. False when it was refused.
    bool store(const ControlSpec& spec, const Value& value);
    /// Runs a handler of the form, if there is one, and shows what it changed.
    bool perform(const Action& action);
    /// While the widgets are being filled, their signals are not the user's doing.
    bool isLoading() const { return loading; }
    /// Whether some control would show more of itself in a larger window: a grid, a list, a memo, a page.
    bool showsMoreWhenLarger() const;

private:
    View& add(const Control& control, QWidget* parent);
    std::unique_ptr<View> makeView(const Control& control, QWidget* parent);
    void stack(const Controls& items, QWidget* parent, bool isWindow = false);
    void line(const Controls& items, QWidget* parent);
    void cells(const Controls& lines, QWidget* parent);
    void bind(ControlSpec& spec) const;
    bool keyPressed(const QKeyEvent& key);

    Form& form;
    QWidget* top;
    const Table* table = nullptr;
    void* row = nullptr;
    std::vector<std::unique_ptr<View>> views;
    bool loading = false;
    /// Inside a container marked dense.
    bool dense = false;
};

} // namespace brv
