#pragma once

#include "personnel/employee/ui/pages.h"

namespace brv::employee {

/// The editable list of the current employee's dependants, with its three buttons.
class DependantsList {
public:
    static constexpr const char* gridName = "grdRand";

    explicit DependantsList(Draft& draft) : draft(draft) {}

    /// `added` is told when a new row waits to be typed into; `save` stores the dependants.
    Control controls(Action added, Action save);
    /// Shows the current employee's dependants, from the first.
    void read();

private:
    void add();
    void markFormer();

    Draft& draft;
    std::vector<Sal2> rows;
    /// The rows before the user typed into them.
    std::vector<Sal2> asRead;
    int current = -1;
};

} // namespace brv::employee
