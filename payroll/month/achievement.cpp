#include "payroll/month/achievement.h"

#include "tables/coefic.h"
#include "tables/months.h"
#include "tables/sal.h"

namespace brv {

void applyAchievement(const Office& office, Dialogue& user, Month month)
{
    Transaction tx(office.db());
    // The coefficients of any month may be applied, but only to a working month that is still open.
    expectOpen(tx, office.soc, office.month);
    tx.set<Sal>({{"coefr", 1}});
    // The workplaces come first, so that an employee's own coefficient has the last word.
    for (const Coefic& row : tx.select<Coefic>(where("luna = ?", month.serial()).orderBy("tip desc")))
        tx.set<Sal>({{"coefr", row.coef}}, Query().is(row.tip ? "locm" : "coda", row.cod));
    tx.commit();
    user.note("Coeficientii au fost aplicati");
}

} // namespace brv
