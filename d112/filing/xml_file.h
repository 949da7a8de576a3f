#pragma once

#include "d112/filing/rectification.h"
#include "frame/office.h"

namespace brv {

/// Writes the stored declaration of the month in the schema of its period, and stores what the
/// file says differently. Throws a `Refusal` when it cannot; the earlier file and rows then stand.
void faDecl112(const Office& office, Month month, const Path& file, d112::Rectification rectification = {});

} // namespace brv
