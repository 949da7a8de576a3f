#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

namespace brv {

/// Remembers the paths that are not blank, then turns the labour registry's two spreadsheets into
/// "export.dbf" and "export2.dbf" beside them. False when a file was not converted, which the user
/// has then been told; the register may be missing.
bool convertRegistryFiles(Office& office, Dialogue& user, const std::string& exportFile,
                          const std::string& registerFile);

} // namespace brv
