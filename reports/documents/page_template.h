#pragma once

#include "platform/value.h"

#include <map>
#include <vector>

namespace brv {

using Placeholders = std::map<std::string, Value, std::less<>>;

/// Fills every "#name#" of a page that the user wrote, and repeats what stands between its first two
/// "#rand#" for each row. Values go in as text, and are not searched for placeholders themselves.
std::string fillTemplate(std::string_view page, const Placeholders& values,
                         const std::vector<Placeholders>& rows);

} // namespace brv
