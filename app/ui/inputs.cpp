#include "app/ui/program.h"
#include "frame/ui/capp.h"
#include "inputs/ui/windows.h"

namespace brv {

void offerInputs()
{
    capp.offer(CertificatesOf::name, omcm);
    capp.offer("rapcm", rapcm);
    capp.offer("rectifcm", rectifcm);
    capp.offer("pz", pz);
    capp.offer("altetic", altetic);
    capp.offer("alteven", alteven);
}

} // namespace brv
