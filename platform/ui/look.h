#pragma once

namespace brv {

/// Gives the application its colours, its font and Romanian words in the toolkit's own dialogs.
void applyLook();

} // namespace brv
