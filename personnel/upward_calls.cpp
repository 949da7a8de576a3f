#include "personnel/upward_calls.h"

namespace brv {

void CertificateTotals::writeInto(Sal& contract) const
{
    contract.zcmfp = zcmfp;
    contract.zmat = zmat;
    contract.zcmcas = zcmcas;
    contract.zcm = zcm;
    contract.fdsannet = fdsannet;
    contract.maternit = maternit;
    contract.sumacm10 = sumacm10;
    contract.banimat = banimat;
    contract.sumacmcas = sumacmcas;
}

} // namespace brv
