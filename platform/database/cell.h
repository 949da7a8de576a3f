#pragma once

#include "platform/database/table.h"

namespace brv {

/// The member of a row behind a field. A `Fixed` is reached as its units, its only member.
template <typename T>
T& cell(const Field& field, void* row)
{
    return *static_cast<T*>(field.in(row));
}

template <typename T>
const T& cell(const Field& field, const void* row)
{
    return cell<T>(field, const_cast<void*>(row));
}

} // namespace brv
