#include "payroll/month/tax_payer_mark.h"

#include "tables/months.h"
#include "tables/sal.h"

namespace brv {

void bifa_impozit(const Office& office, Dialogue& user)
{
    constexpr int exemptSectors = 3;
    Transaction tx(office.db());
    expectOpen(tx, office.soc, office.month);
    for (Sal& contract : tx.select<Sal>(where("tips_2019 = ?", exemptSectors).only("maj, scut_2019"))) {
        contract.maj =
            contract.scut_2019 ? contract.maj | maj::notTaxPayer : contract.maj & ~maj::notTaxPayer;
        tx.update(contract, "maj");
    }
    tx.commit();
    user.note("Recalculare terminata");
}

} // namespace brv
