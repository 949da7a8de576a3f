#include "app/ui/program.h"
#include "d112/ui/windows.h"
#include "frame/ui/capp.h"

namespace brv {

void offerD112()
{
    // By the names that the menus and the rooms below use.
}

} // namespace brv
