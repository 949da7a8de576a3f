#include "app/ui/program.h"
#include "frame/ui/capp.h"
#include "reports/ui/windows.h"

namespace brv {

void offerReports()
{
    // By the names that the menus and the rooms below use.
}

} // namespace brv
