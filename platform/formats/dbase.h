#pragma once

#include "platform/files.h"
#include "platform/value.h"

#include <vector>

namespace brv {

/// A number has more digits than its place in an exported file.
class NumberTooWide : public Refusal {
public:
    NumberTooWide(const Number& number, std::string_view field)
        : Refusal(cat("Valoarea ", number.text(), " nu incape in campul ", field, " !"))
    {
    }
};

/// A dBASE III table in Windows-1250.
struct DbaseTable {
    struct Column {
        /// Ten characters at most; the file has it in capitals.
        std::string name;
        Kind kind = Kind::Text;
        /// Of a number, with its sign, point and decimals. Dates and flags have their own width.
        int width = 0;
        int decimals = 0;
    };

    std::vector<Column> columns;
    /// A row shorter than the columns ends in blank fields.
    std::vector<std::vector<Value>> rows = {};

    /// The place of the column, whatever the case of its name.
    std::optional<std::size_t> find(std::string_view name) const;
};

/// Replaces the file whole or leaves the old one. A text too long is cut and a number is rounded to
/// its column's decimals. Throws `NumberTooWide` or `WriteFailure`.
void writeDbase(const Path& file, const DbaseTable& table);

/// The rows not marked deleted, with trimmed texts; nothing when the file is not a whole table.
std::optional<DbaseTable> readDbase(const Path& file);

} // namespace brv
