#pragma once

#include "support/company.h"

namespace brv::test {

/// A page as somebody else's parser reads it.
struct ParsedPage {
    /// With a name, the page is also left in the picture folder.
    explicit ParsedPage(const Path& file, const std::string& name = {});

    /// The cells of the table row that begins with that one, with "|" between them.
    std::string row(const std::string& firstCell) const;
    /// The cell that follows the one with that text.
    std::string after(const std::string& label) const;
    /// The cell of that row under the heading; a grouped one is named by its lower heading.
    std::string at(const std::string& firstCell, const std::string& heading) const;

    /// All that is shown, each run of blanks and line breaks as one blank.
    std::string text;
    /// A cell that spans several places stands in each of them.
    std::vector<Texts> rows;
};

} // namespace brv::test
