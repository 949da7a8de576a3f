#include "app/ui/program.h"
#include "payroll/ui/windows.h"
#include "frame/ui/capp.h"

namespace brv {

void offerPayroll()
{
    // By the names that the menus and the rooms below use.
}

} // namespace brv
