#include "app/ui/program.h"
#include "frame/ui/capp.h"
#include "inputs/production/piece_pay.h"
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
    capp.offer("actprod", actprod);
    capp.offer("actfaze", actfaze);
    capp.offer("actform", actform);
    capp.offer("comenz", comenz);
    capp.offer("prodzi", prodzi);
    capp.offer("actpont", actpont);
    capp.offer("actponts", actponts);
    capp.offer("actom", actom);
    capp.offer("listpro", listpro);
    capp.offer("listprod", listprod);
    capp.offer("calc_p", production::calc_p);
}

} // namespace brv
