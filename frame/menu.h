#pragma once

#include "frame/settings.h"
#include "tables/installation.h"

#include <functional>

namespace brv {

/// What choosing an entry does: an action of `app/`, and the text that it is given, if any.
struct MenuCommand {
    std::string action;
    std::optional<std::string> argument;
};

MenuCommand commandOf(const Meniu& entry);

/// Whether any condition of the entry holds. A name that begins with "frm" holds while that window
/// is open; an unknown name always holds.
bool isBarred(const Meniu& entry, const Switches& switches,
              const std::function<bool(std::string_view)>& isOpen);

} // namespace brv
