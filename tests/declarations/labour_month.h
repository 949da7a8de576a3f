#pragma once

#include "support/desk.h"
#include "tables/arhiva.h"

namespace brv::test {

/// A company with accident rates of 1 % before 2008 and 0.15 % from 2009, whose archive is given by hand.
struct LabourMonth : Desk {
    LabourMonth();

    /// An ordinary contract that worked the whole month, but for "field=value field=value".
    Arhiva1 archive(Month month, const std::string& fields);
};

std::string figures(const Record& row, const std::string& fields);

/// The values of the fields "an luna", with blanks between them.
template <TableRow R>
std::string figures(const R& row, const std::string& fields)
{
    return figures(Record(row), fields);
}

} // namespace brv::test
