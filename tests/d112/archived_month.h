#pragma once

#include "d112/declaration.h"
#include "support/company.h"
#include "tables/arhiva.h"

namespace brv::test {

/// A company whose archive is written by hand, so that the declaration is tested by itself.
class ArchivedMonth : public Company {
protected:
    using Adjust = std::function<void(Arhiva1&)>;

    /// A whole month's wage at 25, 10 and 10 % without a deduction, after `adjust` has had its say.
    Arhiva1 archive(int gross, const Adjust& adjust = {});
    /// Another contract of the same person.
    Arhiva1 archiveFor(const Arhiva1& person, int gross, const Adjust& adjust = {});
    /// Rebuilds the working month and reads it back.
    d112::Declaration declared();

private:
    int lastCode = 0;
};

/// Some fields of a row, in the order named: valuesOf(row, "a_13 a_14") is "5000 1250".
std::string valuesOf(const Record& row, std::string_view fields);

template <TableRow R>
std::string valuesOf(const R& row, std::string_view fields)
{
    return valuesOf(Record(row), fields);
}

template <TableRow R>
Texts valuesOf(const std::vector<R>& rows, std::string_view fields)
{
    Texts lines;
    for (const R& row : rows)
        lines.push_back(valuesOf(row, fields));
    return lines;
}

/// The amounts due, deducted and exempt under a code; "none" without its row.
std::string obligation(const d112::Declaration& declaration, int code);

} // namespace brv::test
