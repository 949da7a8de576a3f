#pragma once

#include "frame/office.h"

namespace brv {

/// The user's own version of a delivered file. It is looked for in the company's folder, in the
/// company's folder under `liste`, and in `liste` itself.
std::optional<Path> findOwnFile(const Office& office, const std::string& name);

} // namespace brv
