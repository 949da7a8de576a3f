#pragma once

namespace brv {

struct Browse;

/// The window of `Dialogue::browse`. Esc leaves it, and the edits stay.
void wert(const Browse& rows);

} // namespace brv
