/*
 * Supplies the payroll calculation with its D112 step and the month's opening with its certificate
 * sum, both as callable values passed in from above.
 */
#include "app/calculation.h"

#include "d112/calc_d112.h"
#include "inputs/medical/certificates.h"

namespace brv {

DeclarationStep declarationStep()
{
    return [](Transaction& tx, const Office& office, Pass pass, const std::set<int>& walked) {
        return calcD112(tx, office, office.month, pass, walked);
    };
}

CertificateSum certificateSum()
{
    return medical::totalsIn;
}

bool calculateMonth(const Office& office, Dialogue& user, Selection selection)
{
    return faCalcule(office, user, selection, declarationStep());
}

} // namespace brv
