#pragma once

#include "frame/ui/controls.h"
#include "inputs/production/catalogue.h"
#include "inputs/production/staff.h"

namespace brv::production {

/// The catalogues and the staff as a window's lists offer them, read again whenever anything has been
/// stored, so that a product added in one window can be chosen in the next.
class Lookups {
public:
    Lookups();

    void catchUp();

    Choices productsByCode, productsByName, teamsByCode, teamsByName, orders;
    std::optional<Catalogue> catalogue;
    std::optional<Staff> staff;

    /// By name; in detail also with personnel number and workplace.
    Choices workers(bool inDetail) const;

private:
    std::optional<std::int64_t> revision;
};

/// The different values of a field, in order.
Choices valuesIn(const Table& table, std::string_view field);
/// The wanted code when the choices have it, else that of the first or of the last.
Value offered(const Choices& choices, const Value& wanted, bool orLast = false);

} // namespace brv::production
