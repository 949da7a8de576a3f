#pragma once

#include <string>
#include <string_view>

namespace brv {

/// How the Romanian and Hungarian letters are written.
enum class Letters {
    /// For XML: as they are, but s and t take the comma of today's spelling in place of a cedilla.
    Utf8,
    /// For HTML: as numeric character references.
    References,
};

/// Any text made fit to stand in a page or in an attribute. Control characters and bytes that are
/// not UTF-8 become blanks: a single one would get a declaration refused.
std::string escapeMarkup(std::string_view text, Letters letters);

/// The same, without blanks at either end.
std::string transxml(std::string_view text, Letters letters);

} // namespace brv
