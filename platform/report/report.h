#pragma once

#include "platform/database/table.h"
#include "platform/date.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brv {

/// The values that a layout can name: those of the whole report, or of one of its rows.
class Figures {
public:
    Figures() = default;
    template <TableRow R>
    Figures(R row)
    {
        with(std::move(row));
    }

    /// Wins over a field of the same name.
    Figures& set(std::string name, Value value);
    /// Every field of the row, under its own name or as "prefix.name".
    template <TableRow R>
    Figures& with(R row, std::string prefix = {})
    {
        records.push_back({&R::table(), std::make_shared<const R>(std::move(row)), std::move(prefix)});
        return *this;
    }
    /// Rows for a table block of the layout.
    Figures& list(std::string name, std::vector<Figures> rows);

    std::optional<Value> find(std::string_view name) const;
    const std::vector<Figures>* findList(std::string_view name) const;

private:
    struct Source {
        const Table* table;
        std::shared_ptr<const void> row;
        std::string prefix;
    };

    std::map<std::string, Value, std::less<>> values;
    std::vector<Source> records;
    std::vector<std::pair<std::string, std::vector<Figures>>> lists;
};

/// Everything that is printed. The code computes every figure and orders the rows; the layout only
/// places, groups and sums them.
struct Report {
    std::string layout;
    Figures values = {};
    std::vector<Figures> rows = {};
    char dateSeparator = '/';
    /// The months it shows, which name the file it is saved in; none for a report of no months.
    Month first = {}, last = {};
};

/// "1.234,50". Codes and years are not grouped.
std::string printed(const Value& value, char dateSeparator = '/');

} // namespace brv
