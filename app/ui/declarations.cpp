#include "app/ui/program.h"
#include "declarations/ui/windows.h"
#include "frame/ui/capp.h"

namespace brv {

void offerDeclarations()
{
    capp.offer("actdoc", actdoc);
    capp.offer("actdm", actdm);
    capp.offer("decl100", decl100);
    capp.offer("comis", comis);
    capp.offer("revisal", revisal);
}

} // namespace brv
