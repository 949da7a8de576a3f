#pragma once

#include "platform/error.h"

#include "platform/value.h"

#include <vector>

namespace brv {

/// A key and its value. An array gives one entry for each of its elements.
struct TomlEntry {
    std::string key;
    Value value;
    int line = 0;
};

/// One `[name]`, or one `[[name]]` of several. The keys above the first heading have no name.
struct TomlSection {
    /// With its parents: "expect.arhiva1".
    std::string name;
    int line = 0;
    std::vector<TomlEntry> entries = {};

    const TomlEntry* find(std::string_view key) const;
};

/// What is wrong at a line of a TOML file.
class TomlFault : public Error {
public:
    TomlFault(int line, const std::string& reason) : Error(cat("line ", line, ": ", reason)) {}
};

/// The sections in the order of the text. Decimals are taken as they are written, not as the
/// nearest binary fraction. Throws `TomlFault`.
std::vector<TomlSection> parseToml(std::string_view text);

} // namespace brv
