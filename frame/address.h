#pragma once

#include "platform/database/table.h"

namespace brv {

std::string genAdresa(const Table& table, const void* row);

/// The address of a company, a branch or an employee as the one line that declarations take.
template <TableRow R>
std::string genAdresa(const R& row)
{
    return genAdresa(R::table(), &row);
}

std::string postalAddress(const Table& table, const void* row);

/// The same address as a letter has it: "ARAD, str. LUNGA, nr. 5, jud. ARAD".
template <TableRow R>
std::string postalAddress(const R& row)
{
    return postalAddress(R::table(), &row);
}

std::string streetAddress(const Table& table, const void* row);

/// The street part of the same line, without town, sector or county: "str. LUNGA, nr. 5, bl. A3".
template <TableRow R>
std::string streetAddress(const R& row)
{
    return streetAddress(R::table(), &row);
}

} // namespace brv
