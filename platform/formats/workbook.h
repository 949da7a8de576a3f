#pragma once

#include "platform/files.h"
#include "platform/value.h"

#include <map>
#include <vector>

namespace brv {

struct CellStyle {
    bool bold = false;
    /// Points.
    int size = 10;
    bool centred = false;
    bool bordered = false;
    /// A spreadsheet's number format, such as "0" or "@". A date without one shows as dd.mm.yyyy.
    std::string format = {};

    auto operator<=>(const CellStyle&) const = default;
};

struct SheetCell {
    /// A text stays a text, whatever it begins with. For a formula, its result.
    Value value;
    CellStyle style = {};
    /// "=SUM(A1:A9)". An ".xls" file holds only the result.
    std::string formula = {};
    /// The number of columns over which the cell is merged.
    int span = 1;

    /// The number that a spreadsheet stores for a number, a date or a flag.
    double stored() const;
    bool isBlank() const;
    /// With the format that the value needs.
    CellStyle shownStyle() const;
};

/// A workbook of one sheet. Rows and columns count from 0.
struct Workbook {
    std::string sheet = "Foaie1";
    std::vector<std::vector<SheetCell>> rows = {};
    /// In characters. The other columns fit their contents.
    std::map<int, int> widths = {};

    std::vector<SheetCell>& addRow(const std::vector<Value>& values = {}, const CellStyle& style = {});
    std::vector<int> columnWidths() const;
};

// Both replace the file whole or leave the old one, and throw `WriteFailure`.

void writeXlsx(const Path& file, const Workbook& workbook);
/// The binary format BIFF8, of 65,536 rows and 256 columns at most.
void writeXls(const Path& file, const Workbook& workbook);

} // namespace brv
