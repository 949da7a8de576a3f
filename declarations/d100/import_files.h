#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

namespace brv {

/// Adds the period that ends with that month to the files from which the tax office's program of
/// the year, installed in the folder, takes the D100. Says how it went; true when they were written.
bool faDecl100(const Office& office, Dialogue& user, Month last, const Path& folder);

} // namespace brv
