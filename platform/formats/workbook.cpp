#include "platform/formats/workbook.h"

#include "platform/text.h"

#include <algorithm>

namespace brv {

double SheetCell::stored() const
{
    if (value.kind() == Kind::Date)
        return value.date() - Date(1899, 12, 30);
    const Number whole = truncate(value.number());
    constexpr int places = 12;
    return double(whole.units(0)) + double((value.number() - whole).units(places)) / powerOfTen(places);
}

bool SheetCell::isBlank() const
{
    return formula.empty() && value.empty() && (value.kind() == Kind::Text || value.kind() == Kind::Date);
}

CellStyle SheetCell::shownStyle() const
{
    CellStyle shown = style;
    if (shown.format.empty() && value.kind() == Kind::Date)
        shown.format = "dd\\.mm\\.yyyy";
    return shown;
}

std::vector<SheetCell>& Workbook::addRow(const std::vector<Value>& values, const CellStyle& style)
{
    auto& row = rows.emplace_back();
    for (const Value& value : values)
        row.push_back({value, style});
    return row;
}

std::vector<int> Workbook::columnWidths() const
{
    constexpr int narrowest = 4, widest = 255;
    std::vector<int> fitted;
    for (const auto& row : rows) {
        fitted.resize(std::max(fitted.size(), row.size()), narrowest);
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The unit is the width of a digit; capitals are about a quarter wider.
            const int needed = length(row[i].value.text()) * 5 / 4 + 2;
            if (row[i].span == 1)
                fitted[i] = std::clamp(needed, fitted[i], widest);
        }
    }
    for (const auto& [column, width] : widths)
        if (column < std::ssize(fitted))
            fitted[column] = width;
    return fitted;
}

} // namespace brv
