#pragma once

namespace brv {

/// The code of the current employee whom the user chooses; 0 when he chooses nobody.
int prel_ang();

} // namespace brv
