#include "app/ui/program.h"
#include "frame/ui/capp.h"
#include "inputs/ui/windows.h"

namespace brv {

void offerInputs()
{
    // By the names that the menus and the rooms below use.
}

} // namespace brv
