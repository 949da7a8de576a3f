#include "app/calculation.h"
#include "app/demo_company.h"
#include "app/ordinary_company.h"
#include "inputs/medical/certificates.h"
#include "personnel/cnp.h"
#include "reports/banks/payment_order.h"
#include "support/company.h"
#include "tables/arhiva.h"
#include "tables/calendar.h"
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

// Its certificates are those that the dialog makes: the base of the archive, which "Recalculeaza
// CM" would not change. February 2026 is the first month of the unpaid first day of an illness,
// and the hours worked leave that day out too.
TEST_F(DemoCompany, ItsMonthCalculatesWithoutAWarning)
{
    install({2026, 2});
    EXPECT_EQ(archivedMonths(office.db()).size(), 6U);
    const auto certificates = office.db().select<Concmed>();
    EXPECT_EQ(certificates.size(), 2U);
    EXPECT_EQ(medical::faultsOf(certificates, office.month), "");
    for (const Concmed& stored : certificates) {
        const Sal ill = office.db().first<Sal>(where("coda = ?", stored.coda)).value();
        Concmed recalculated = stored;
        medical::takeBase(recalculated, medical::incomeBase(office, ill.coda, ill.cnp));
        medical::settlementFor(office, recalculated).recompute(recalculated);
        EXPECT_TRUE(Concmed::table().sameValues(&stored, &recalculated)) << ill.nume;
        EXPECT_FALSE(medical::beyondFamilyDoctor(stored)) << ill.nume;
        EXPECT_EQ(ill.oel / 8 + Calendar(office.db()).zileLucru(stored.data, stored.data3), office.zilel)
            << ill.nume;
    }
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

// Its holidays, overtime and certificates fall differently from month to month: none of them
// raises a warning in the months of the rules that its certificates meet, the percents by length
// from 2025-08, the unpaid first day from 2026-02 and its exceptions from 2026-06.
TEST_F(DemoCompany, NoMonthOfItsYearRaisesAWarning)
{
    for (const Month month : {Month{2025, 7}, {2025, 8}, {2026, 1}, {2026, 5}, {2026, 6}, {2026, 12}}) {
        const TemporaryFolder elsewhere;
        Office other;
        other.open(elsewhere.path);
        openDemoCompany(other, month);
        ScriptedUser user;
        ASSERT_TRUE(calculateMonth(other, user)) << month;
        EXPECT_TRUE(user.printouts.empty())
            << month << (user.printouts.empty() ? "" : user.printouts[0].text);
    }
}

// Law 141/2025 pays an ordinary illness of up to 7 days at 55 %. Monday 2 to Friday 6 November
// 2026: the first working day is unpaid (OUG 91/2025) and the employer pays the other 4. The
// base is the gross of May to October 2026, over their 129 working days (20, 21, 23, 21, 22 and
// 22, without 1 May and 1 June). It is 8800 lei a month but in September, when 5 days of
// holiday are paid at the average of June to August (Codul muncii art. 150): 8800 lei in each
// over 21 + 23 + 21 days gives 406.1538 a day, 2031 lei for 5 days where 136 hours worked pay
// 6800, so 8831. 52831 / 129 = 409.54 lei, and 4 x 409.54 x 55 % = 900.99, so 901 lei.
TEST_F(DemoCompany, NovemberPaysAShortIllnessAt55Percent)
{
    install({2026, 11});
    const auto certificate = office.db().first<Concmed>(where("coda = 3"));
    ASSERT_TRUE(certificate);
    EXPECT_EQ(cat(certificate->zile, " ", certificate->procent, " ", certificate->medie, " ",
                  certificate->zilefirma, "+", certificate->zilecas, " ", certificate->z_ne_f, " ",
                  certificate->sumafirma),
              "5 55 409.5400 4+0 1 901");
    ScriptedUser user;
    ASSERT_TRUE(calculateMonth(office, user));
    const auto row = office.db().first<Arhiva1>(inMonth({2026, 11}).where("coda = 3"));
    ASSERT_TRUE(row);
    EXPECT_EQ(cat(row->zcmfp, " ", row->sumacm10), "4 901");
}

// The codes of 2006 (OUG 158/2005) gave ordinary illness code 1, which had been child raising;
// ordinary illness was code 2 before, at 75 % on both sides. A family doctor grants at most ten
// calendar days, and a longer leave comes from a specialist.
using IllnessOfTheExamples = Company;

TEST_F(IllnessOfTheExamples, TakesTheCodeOfItsYear)
{
    const struct {
        Month month;
        int days, tip, loc;
    } cases[] = {{{2005, 12}, 10, 2, medical::FamilyDoctor},
                 {{2006, 1}, 10, 1, medical::FamilyDoctor},
                 {{2006, 1}, 11, 1, medical::Clinic}};
    for (const auto& c : cases) {
        workIn(c.month);
        Sal ill = hire(1000, [&](Sal& row) { row.oel = office.zilel * 8; });
        Transaction tx(db());
        tx.erase<Concmed>({});
        fallIll(office, tx, ill, c.month.first(), c.month.first() + (c.days - 1));
        tx.commit();
        const Concmed certificate = db().first<Concmed>().value();
        EXPECT_EQ(cat(certificate.tip, " ", certificate.procent, " ", certificate.loc),
                  cat(c.tip, " 75 ", c.loc))
            << c.month;
    }
}

} // namespace
} // namespace brv::test
