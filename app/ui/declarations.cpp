#include "app/ui/program.h"
#include "declarations/ui/windows.h"
#include "frame/ui/capp.h"

namespace brv {

void offerDeclarations()
{
    capp.offer("actdoc", actdoc);
}

} // namespace brv
