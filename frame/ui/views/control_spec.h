#pragma once

#include "frame/ui/controls.h"

namespace brv {

/// All that a declaration says about a control.
struct ControlSpec {
    enum Type {
        Text,
        Spinner,
        Memo,
        Check,
        Combo,
        Options,
        List,
        Checklist,
        Grid,
        Label,
        Button,
        Browse,
        Widget,
        // Containers
        Stack,
        Group,
        Row,
        Matrix,
        Tabs,
        Page,
        Stretch
    };

    Type type;
    std::string label = {};
    Source source = {};
    std::function<Choices()> choices = {};
    Controls children = {};

    std::string name = {};
    std::function<std::string()> caption = {};
    std::string tip = {};
    Condition enabled = {}, visible = {};
    Mask mask = {};
    int chars = 0, lines = 0, step = 1;
    std::optional<Number> lowest = {};
    std::function<Number()> highest = {};
    std::function<bool(const Value&)> valid = {};

    Action onChange = {}, onLeave = {}, onEnter = {}, onDoubleClick = {};
    /// Of a button, or the refresh of a window's own widget.
    Action action = {};
    std::function<void(int, const std::string&)> onEdit = {};

    Rows rows = {};
    std::vector<Column> columns = {};
    std::function<Tint(int)> tint = {};
    std::vector<Value>* ticked = nullptr;
    QWidget* own = nullptr;

    bool readOnly = false, bold = false, grows = false, password = false, live = false, queried = false;
    bool blankZero = false, horizontal = false, isDefault = false, isCancel = false, dense = false;

    bool isContainer() const { return type >= Stack; }
};

} // namespace brv
