#pragma once

#include "platform/database/table.h"

#include <functional>

namespace brv {

/// Rows that a rule lays before the user, to look over and correct, before it goes on with them.
struct Browse {
    struct Column {
        std::string field;
        /// The field's own caption when empty.
        std::string heading = {};
        bool editable = false;
        /// Shown in place of the field, such as the name behind a code.
        std::function<Value(int row)> shown = {};
        /// As wide as so many characters; 0 leaves it to the field.
        int chars = 0;
    };
    enum class Rows { Fixed, MayBeAddedAndRemoved };

    template <TableRow R>
    Browse(std::string title, std::vector<R>& rows, std::vector<Column> columns, Rows freedom = Rows::Fixed)
        : title(std::move(title)), table(R::table()), columns(std::move(columns)),
          count([&rows] { return static_cast<int>(rows.size()); }),
          at([&rows](int row) -> void* { return &rows[row]; })
    {
        if (freedom == Rows::MayBeAddedAndRemoved) {
            add = [&rows] { rows.emplace_back(); };
            remove = [&rows](int row) { rows.erase(rows.begin() + row); };
        }
    }

    template <TableRow R>
    Browse(std::string title, R& onlyRow, std::vector<Column> columns)
        : title(std::move(title)), table(R::table()), columns(std::move(columns)), count([] { return 1; }),
          at([&onlyRow](int) -> void* { return &onlyRow; })
    {
    }

    std::string title;
    const Table& table;
    std::vector<Column> columns;
    /// The width of the grid; 0 leaves it to the columns.
    int chars = 0;
    std::function<int()> count;
    std::function<void*(int row)> at;
    /// Both are empty when the rows are fixed.
    std::function<void()> add;
    std::function<void(int row)> remove;
    /// Told the row under the cursor when the user leaves, for a grid that serves to choose one.
    std::function<void(int row)> leftOn;
};

inline Browse::Column editableColumn(std::string field, std::string heading = {})
{
    return {std::move(field), std::move(heading), true};
}

} // namespace brv
