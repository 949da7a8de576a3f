#include "app/ui/program.h"
#include "declarations/ui/windows.h"
#include "frame/ui/capp.h"

namespace brv {

void offerDeclarations()
{
    // By the names that the menus and the rooms below use.
}

} // namespace brv
