#pragma once

#include "d112/computation/periods.h"
#include "d112/declaration.h"
#include "platform/html.h"

// What the two annexes have in common.
namespace brv::d112 {

// The forms whose boxes the annexes follow: those of the declaration's own months.
constexpr Month formOf2014 = since::taxSections, formOfOctober2017 = since::autumn2017Form,
                formOf2018 = contributionTransfer;

/// The employer and the month, and the annex's number over its name.
void titleRow(html::Page& page, const Declaration& declaration, std::string_view annex);

/// A table whose rows begin with their number and their label.
class NumberedRows {
public:
    /// The columns of the values share what the number and the label leave. Without headings there
    /// is one.
    NumberedRows(html::Page& page, int valueWidth, const html::Cells& valueHeadings = {},
                 std::string_view labelHeading = {});

    /// Fewer values than columns stand in the last ones.
    NumberedRows& row(std::string_view label, const html::Cells& values);
    NumberedRows& row(std::string_view label, const html::Cell& value)
    {
        return row(label, html::Cells{value});
    }
    /// The row exists only in some forms, or for some persons; the others are numbered without it.
    NumberedRows& rowIf(bool exists, std::string_view label, const html::Cell& value)
    {
        return exists ? row(label, value) : *this;
    }

private:
    html::Page& page;
    int columns;
    int count = 0;
};

} // namespace brv::d112
