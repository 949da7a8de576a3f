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

/// The example company installed in a fresh folder with the given working month, opened again as
/// the program opens it.
struct DemoCompany : testing::Test {
    void install(Month month)
    {
        office.open(folder.path);
        openDemoCompany(office, month);
        office.open(folder.path);
        office.citirevar();
    }

    const TemporaryFolder folder;
    Office office;
};

TEST_F(DemoCompany, ItsMonthCalculatesWithoutAWarning)
{
    install({2026, 2});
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

// Law 141/2025 pays an ordinary illness of up to 7 days at 55 %. Monday 2 to Friday 6 November
// 2026: the first working day is unpaid (OUG 91/2025) and the employer pays the other 4. The
// average is six wages of 8800 lei over the 129 working days of May to October 2026 (20, 21,
// 23, 21, 22 and 22, without 1 May and 1 June): 52800 / 129 = 409.30 lei, and 4 x 409.30 x 55 %
// = 900.46, so 900 lei.
TEST_F(DemoCompany, NovemberPaysAShortIllnessAt55Percent)
{
    install({2026, 11});
    const auto certificate = office.db().first<Concmed>(where("coda = 3"));
    ASSERT_TRUE(certificate);
    EXPECT_EQ(cat(certificate->zile, " ", certificate->procent, " ", certificate->medie, " ",
                  certificate->zilefirma, "+", certificate->zilecas, " ", certificate->z_ne_f, " ",
                  certificate->sumafirma),
              "5 55 409.3000 4+0 1 900");
    ScriptedUser user;
    ASSERT_TRUE(calculateMonth(office, user));
    const auto row = office.db().first<Arhiva1>(inMonth({2026, 11}).where("coda = 3"));
    ASSERT_TRUE(row);
    EXPECT_EQ(cat(row->zcmfp, " ", row->sumacm10), "4 900");
}

} // namespace
} // namespace brv::test
