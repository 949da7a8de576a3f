#pragma once

#include "frame/dialogue.h"
#include "platform/html.h"

namespace brv {

/// Saves the page and hands it to the user's browser. Throws a `Refusal` when it cannot be saved.
void showPage(Dialogue& user, const html::Page& page, const Path& file);

} // namespace brv
