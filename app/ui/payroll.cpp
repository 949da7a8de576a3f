#include "app/ui/program.h"
#include "frame/ui/capp.h"
#include "payroll/ui/windows.h"

namespace brv {

void offerPayroll()
{
    // By the names that the menus and the rooms below use.
}

} // namespace brv
