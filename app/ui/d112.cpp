#include "app/ui/program.h"
#include "d112/ui/windows.h"
#include "frame/ui/capp.h"

namespace brv {

void offerD112()
{
    capp.offer("decl112", decl112);
    capp.offer("vector", editFiscalVector);
}

} // namespace brv
