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

    std::map<const Table*, Element> elements;
};

} // namespace brv::d112
