#pragma once

#include "platform/files.h"
#include "platform/number.h"

#include <map>
#include <vector>

namespace brv::test {

/// An element of a file, as Qt's reader sees it.
struct Element {
    std::string name;
    std::string space;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;

    bool has(const std::string& attribute) const { return attributes.contains(attribute); }
    /// Blank, or 0, for an attribute that is left out.
    std::string text(const std::string& attribute) const;
    Number operator[](const std::string& attribute) const { return Number::leading(text(attribute)); }

    /// At any depth, in the order of the file; every element when no name is given.
    std::vector<const Element*> all(std::string_view element = {}) const;
    /// An element without attributes when there is none.
    const Element& first(std::string_view element) const;
    /// Of the attribute, wherever it stands in or below this element.
    Number sum(const std::string& attribute) const;
    /// The names of the children, with a blank between them.
    std::string outline() const;
};

/// Fails the test unless the file is well formed.
Element readXml(const Path& file);

} // namespace brv::test
