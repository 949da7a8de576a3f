#pragma once

#include "platform/database/table.h"
#include "platform/formats/dbase.h"

namespace brv {

DbaseTable dbaseOf(const Table& table, const std::vector<const void*>& rows, std::string_view fields);

/// The fields "an, luna" of the rows, in that order and with their declared widths; without a list,
/// all of them. "nra=nr" is the field `nr` under the name "nra".
template <TableRow R>
DbaseTable dbaseOf(const std::vector<R>& rows, std::string_view fields = {})
{
    std::vector<const void*> addresses;
    for (const R& row : rows)
        addresses.push_back(&row);
    return dbaseOf(R::table(), addresses, fields);
}

} // namespace brv
