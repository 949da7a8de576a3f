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

} // namespace brv
