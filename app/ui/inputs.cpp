#include "app/ui/program.h"
#include "inputs/ui/windows.h"
#include "frame/ui/capp.h"

namespace brv {

void offerInputs()
{
    // By the names that the menus and the rooms below use.
}

} // namespace brv
