#pragma once

#include "platform/database/database.h"
#include "platform/xml.h"

#include <map>

namespace brv::d112 {

/// 1 to 7.
int schemaVersion(Month month);

/// The elements and attributes that the tax office knows in one month, from `d112t` and `d112s`.
class MonthSchema {
public:
    MonthSchema(const Reader& db, Month month);

    /// A section none of whose attributes exists in the month does not exist itself.
    template <TableRow R>
    bool knows() const
    {
        return !elements.at(&R::table()).attributes.empty();
    }

    /// Opens the row's element and gives it its attributes.
    template <TableRow R>
    void toxml(XmlWriter& xml, const R& row) const
    {
        toxml(xml, elements.at(&R::table()), &row);
    }

    /// An attribute that the month requires and the row leaves without a value.
    struct Gap {
        std::string attribute;
        std::string_view field;
    };

    /// A number is always written, 0 if need be; a text or a date has no such stand-in, and the tax
    /// office refuses both an empty attribute and a missing one.
    template <TableRow R>
    std::vector<Gap> gaps(const R& row) const
    {
        return gaps(elements.at(&R::table()), &row);
    }

private:
    struct Attribute {
        std::string name;
        const Field* field;
        char type;
        int decimals;
        bool mandatory;
    };

    struct Element {
        std::string name;
        std::vector<Attribute> attributes;
    };

    static void toxml(XmlWriter& xml, const Element& element, const void* row);
    static std::vector<Gap> gaps(const Element& element, const void* row);

    std::map<const Table*, Element> elements;
};

} // namespace brv::d112
