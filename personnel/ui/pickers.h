#pragma once

#include "frame/localities.h"

#include <optional>

// The dialogs that choose from a national list. Each opens on the given code and answers nothing
// when the user gives up.
namespace brv {

/// An occupation code; an empty one when no row was current.
std::optional<std::string> alegecor(const std::string& code);
std::optional<ChosenLocality> alegesiruta(const std::string& code);

} // namespace brv
