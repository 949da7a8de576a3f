#pragma once

#include "platform/database/table.h"
#include "platform/toml_sections.h"

namespace brv {

/// The values that a case gives for one row, each of the kind of its field.
struct CaseRow {
    const Table* table;
    TomlSection given;

    void writeInto(Record& row) const;
};

/// A month of one company and what must come of it; docs/cases.md describes the format.
struct CaseFile {
    Month month;
    /// The declarations to write.
    std::vector<TomlEntry> write;
    std::vector<TomlEntry> capp;
    std::vector<CaseRow> rows;
    std::vector<CaseRow> expected;
};

/// Throws `TomlFault`, also for an unknown table or field and for a value of the wrong kind.
CaseFile parseCase(std::string_view text);

} // namespace brv
