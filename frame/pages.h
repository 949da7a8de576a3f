#pragma once

#include "frame/dialogue.h"
#include "platform/html.h"

namespace brv {

/// Hands a saved page to the user's browser and says where it lies: in a note, or in a warning when no
/// program took it.
void openPage(Dialogue& user, const Path& file);
/// Saves the page and hands it to the user's browser. Throws a `Refusal` when it cannot be saved.
void showPage(Dialogue& user, const html::Page& page, const Path& file);

} // namespace brv
