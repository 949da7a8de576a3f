#include "frame/health_payments.h"

#include "support/company.h"
#include "tables/arhiva.h"
#include "tables/health_houses.h"

namespace brv::test {
namespace {

class HealthPayments : public Company {
protected:
    void archive(Month month, int coda, int house, int withheld)
    {
        Arhiva1 row;
        row.an = month.year;
        row.luna = month.month;
        row.coda = coda;
        row.imp_co = house;
        row.fdsanimp = withheld;
        store(row);
    }

    Texts paymentsOn(PaymentSchedule schedule)
    {
        rebuildHealthPayments(office, schedule);
        Texts lines;
        for (const Platisan& row : db().select<Platisan>(where("firma = 1").orderBy("coda, lunan, jud")))
            lines.push_back(
                cat(row.coda, " ", Month::fromSerial(row.lunan).yyyymm(), " ", row.jud, " ", row.suma));
        return lines;
    }

    /// Due, paid and paid for the month: the employer's, then the insured persons'.
    Texts balancesOn(PaymentSchedule schedule)
    {
        rebuildHealthPayments(office, schedule);
        Texts lines;
        for (const Declsan& row : db().select<Declsan>())
            lines.push_back(cat(row.sdta, " ", row.svta, " ", row.svla, " | ", row.contrs, " ", row.contrs3,
                                " ", row.contrs4));
        return lines;
    }
};

TEST_F(HealthPayments, WithheldAmountsAreSummedByContractPeriodAndHouse)
{
    store(Platisan{.firma = 1, .lunan = Month{2006, 5}.serial(), .coda = 1, .suma = 99});
    store(Platisan{.firma = 2, .coda = 1, .suma = 77});
    archive({2006, 12}, 1, 12, 1000);
    archive({2007, 2}, 1, 12, 10);
    archive({2007, 11}, 1, 12, 20);
    archive({2008, 4}, 1, 12, 30);
    archive({2008, 5}, 1, 12, 40);
    archive({2008, 6}, 1, 5, 50);
    archive({2008, 7}, 2, 12, 60);

    EXPECT_EQ(paymentsOn({0, false}), (Texts{"1 200702 12 10", "1 200711 12 20", "1 200804 12 30",
                                             "1 200805 12 40", "1 200806 5 50", "2 200807 12 60"}));
    EXPECT_EQ(paymentsOn({1, true}), (Texts{"1 200704 12 10", "1 200801 12 20", "1 200807 5 50",
                                            "1 200807 12 70", "2 200810 12 60"}));
    EXPECT_EQ(paymentsOn({2, false}),
              (Texts{"1 200712 12 30", "1 200806 5 50", "1 200806 12 70", "2 200812 12 60"}));
    EXPECT_EQ(db().count<Platisan>(where("firma = 2")), 1);
}

TEST_F(HealthPayments, EachHouseCarriesItsBalanceToThePaymentMonth)
{
    for (const int month : {5, 6, 7})
        store(Declsan{
            .firma = 1, .an = 2007, .luna = month, .judet = 12, .sdla = month * 100, .contrs2 = month});
    store(Declsan{.firma = 1, .an = 2007, .luna = 6, .judet = 5, .sdla = 10, .contrs2 = 1});
    store(Declsan{.firma = 2, .an = 2007, .luna = 6, .judet = 5, .sdla = 10, .contrs2 = 1});
    const std::string otherCompany = "0 0 0 | 0 0 0";

    EXPECT_EQ(balancesOn({0, false}), (Texts{"500 500 500 | 5 5 5", "600 600 600 | 6 6 6",
                                             "700 700 700 | 7 7 7", "10 10 10 | 1 1 1", otherCompany}));
    EXPECT_EQ(balancesOn({1, false}), (Texts{"500 0 0 | 5 0 0", "1100 1100 600 | 11 11 6", "700 0 0 | 7 0 0",
                                             "10 10 10 | 1 1 1", otherCompany}));
    EXPECT_EQ(balancesOn({1, true}), (Texts{"500 0 0 | 5 0 0", "1100 0 0 | 11 0 0", "1800 1100 0 | 18 11 0",
                                            "10 0 0 | 1 0 0", otherCompany}));
    // In 2007 the half-yearly payers paid nothing in summer.
    EXPECT_EQ(balancesOn({2, true}), (Texts{"500 0 0 | 5 0 0", "1100 0 0 | 11 0 0", "1800 0 0 | 18 0 0",
                                            "10 0 0 | 1 0 0", otherCompany}));
}

} // namespace
} // namespace brv::test
