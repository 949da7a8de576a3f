#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

namespace brv {

/// Rebuilds the indexes of the company's main tables and of the shared health declarations.
void reindex(const Office& office, Dialogue& user);

} // namespace brv
