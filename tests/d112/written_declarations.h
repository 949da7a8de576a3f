#pragma once

#include "platform/date.h"
#include "platform/files.h"

#include <string>
#include <vector>

namespace brv::test {

/// Every D112 and D205 in the folder, at any depth, read back as the tax office would: the D112 by
/// its cross-checks, the months of its attributes and, from 2023, the published schema; the D205 for
/// empty attributes. Each rule broken fails the running test, unless it is a known break of that test.
/// Every temporary folder of the tests passes through here before it goes, so that no test's
/// declaration escapes.
void checkWrittenDeclarations(const Path& folder);

/// The same for one file; `readXml` calls it, so that a test that writes the file of several
/// months in one place has each of them judged.
void checkWrittenDeclaration(const Path& file);

/// The rules of the tax office that a D112 or D205 file breaks; nothing for any other file.
std::vector<std::string> declarationFaults(const Path& file);

/// What the published schema of its month says against a D112 file, or nothing when it fits or no
/// schema covers the month. A schema missing from the checkout is a fault of every file.
std::vector<std::string> schemaFaults(const Path& file, Month month);

} // namespace brv::test
