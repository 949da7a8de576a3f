#include "app/calculation.h"
#include "app/demo_company.h"
#include "inputs/medical/certificates.h"
#include "personnel/cnp.h"
#include "reports/banks/payment_order.h"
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

    // Everybody is paid through a bank, into an account whose check digits hold.
    const auto payments = paymentsOf(
        office.db(), {.bank = Bank::Transilvania, .kind = PaymentKind::RestToPay, .month = {2026, 2}});
    EXPECT_EQ(payments.size(), 12U);
    for (const Payment& payment : payments) {
        const std::string moved = payment.account.substr(4) + payment.account.substr(0, 4);
        int rest = 0;
        for (const char c : moved)
            rest = std::isdigit(c) ? (rest * 10 + c - '0') % 97 : (rest * 100 + c - 'A' + 10) % 97;
        EXPECT_EQ(rest, 1) << payment.account;
    }
}

} // namespace
} // namespace brv::test
