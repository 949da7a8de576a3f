#include "app/ui/program.h"
#include "reports/ui/windows.h"
#include "frame/ui/capp.h"

namespace brv {

void offerReports()
{
    // By the names that the menus and the rooms below use.
}

} // namespace brv
