#pragma once

#include "platform/report/scope.h"
#include "platform/report/strip.h"

namespace brv::layout {

/// The style with what it leaves open taken from its surroundings.
Style within(const Style& outer, Style style);

Strips typeset(const Band& band, const Scope& scope, const Style& style, double width);
/// A table of the scope's rows. Its columns are as wide as their contents need; when the page is
/// too narrow for that, texts wrap and then the letters shrink, so that nothing is ever cut.
Strips typeset(const Grid& grid, const Scope& scope, const Style& style, double width);

} // namespace brv::layout
