#pragma once

namespace brv {

/// Lets the user choose the printer, and its properties, for the printouts that follow.
void setImp();

} // namespace brv
