#pragma once

#include "platform/output_file.h"

#include <vector>

namespace brv {

/// Streams a document as the tax office likes them: UTF-8 on one line, all data in attributes.
/// Fails as an `OutputFile` does.
class XmlWriter {
public:
    explicit XmlWriter(const Path& file);

    /// Begins an element inside the one that is open.
    void open(std::string_view element);
    /// Of the element just opened; the text goes through `transxml`.
    void attribute(std::string_view name, std::string_view text);
    /// The attributes that put the root into its namespace, and name its schema file if there is one.
    void declareNamespace(std::string_view name, std::string_view schemaFile = {});
    /// Ends the start tag, so that the element gets an end tag even if nothing follows inside.
    void enter();
    void close();

    /// Puts the finished file in its place.
    void commit();

private:
    OutputFile out;
    std::string pending;
    std::vector<std::string> unclosed;
    bool inStartTag = false;
};

} // namespace brv
