#include "app/calculation.h"
#include "app/demo_company.h"
#include "inputs/medical/certificates.h"
#include "personnel/cnp.h"
#include "support/company.h"
#include "tables/arhiva.h"
#include "tables/months.h"

namespace brv::test {
namespace {

TEST(DemoCompany, ItsMonthCalculatesWithoutAWarning)
{
    const TemporaryFolder folder;
    Office office;
    office.open(folder.path);
    openDemoCompany(office, {2026, 2});

    office.open(folder.path);
    office.citirevar();
    EXPECT_EQ(archivedMonths(office.db()).size(), 6U);
    EXPECT_EQ(medical::faultsOf(office.db().select<Concmed>(), office.month), "");
    ScriptedUser user;
    ASSERT_TRUE(calculateMonth(office, user));
    EXPECT_TRUE(user.printouts.empty());

    const auto rows = office.db().select<Arhiva1>(inMonth({2026, 2}));
    EXPECT_EQ(rows.size(), 12U);
    for (const Arhiva1& row : rows)
        EXPECT_TRUE(ver_cnp(row.cnp) && row.restpl > 0) << row.nume;
}

} // namespace
} // namespace brv::test
