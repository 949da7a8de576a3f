#include "d112/annexes/sheet.h"

#include <algorithm>

namespace brv::d112 {

void titleRow(html::Page& page, const Declaration& declaration, std::string_view annex)
{
    const Declunic& root = declaration.declunic;
    page.banner(cat(declaration.angajator.den, "\u00A0\u00A0\u00A0Luna ", root.luna_r, "/", root.an_r), "",
                annex);
}

NumberedRows::NumberedRows(html::Page& page, int valueWidth, const html::Cells& valueHeadings,
                           std::string_view labelHeading)
    : page(page), columns(std::max(int(valueHeadings.size()), 1))
{
    std::vector<int> widths = {5, 0};
    widths.insert(widths.end(), columns, valueWidth);
    page.table(widths);
    if (valueHeadings.empty())
        return;
    html::Cells headings = {"Nr. Crt.", labelHeading};
    headings.insert(headings.end(), valueHeadings.begin(), valueHeadings.end());
    page.headings(headings);
}

NumberedRows& NumberedRows::row(std::string_view label, const html::Cells& values)
{
    html::Cells cells = {html::Cell(++count).centred(),
                         html::Cell(label).across(1 + columns - int(values.size()))};
    for (const html::Cell& value : values)
        cells.push_back(value.right());
    page.row(cells);
    return *this;
}

} // namespace brv::d112
