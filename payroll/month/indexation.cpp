#include "payroll/month/indexation.h"

#include "tables/months.h"
#include "tables/periods.h"
#include "tables/sal.h"

namespace brv {

Number indexed(const Number& basePay, const Indexation& raise, Month month)
{
    const Number increase = raise.kind == Indexation::Percent ? basePay * raise.value / 100 : raise.value;
    return round(basePay + increase, month < denomination ? -3 : 0);
}

void indexWages(const Office& office, Dialogue& user, int workplace, const Indexation& raise)
{
    expectOpen(office.db(), office.soc, office.month);
    if (!user.ask("Atentie !\rRefacerea datelor nu se mai poate face !\rEfectuati indexarea ?",
                  msg::question + msg::yesNo + msg::secondIsDefault)) {
        user.note("Indexare abandonata ?");
        return;
    }
    Transaction tx(office.db());
    expectOpen(tx, office.soc, office.month);
    for (Sal& contract : tx.select<Sal>(where("locm = ?", workplace).only("retrib"))) {
        contract.retrib = indexed(contract.retrib, raise, office.month);
        tx.update(contract, "retrib");
    }
    tx.commit();
    office.scrieLog("[indexare salarii]", {int(raise.kind), raise.value});
    user.note("Indexarea s-a efectuat");
}

} // namespace brv
