#include "app/ui/program.h"
#include "frame/ui/capp.h"
#include "reports/ui/windows.h"

namespace brv {

void offerReports()
{
    capp.offer("raport", raport);
    capp.offer("cardb", cardb);
    capp.offer("ncmain", ncmain);
    capp.offer("cons_2019", cons_2019);
    capp.offer("costuri", costuri);
}

} // namespace brv
