#include "frame/printing.h"
#include "inputs/medical/certificates.h"
#include "support/company.h"
#include "tables/arhiva.h"
#include "tables/locm.h"
#include "tables/periods.h"

namespace brv::test {
namespace {

using namespace medical;

struct LeaveAverage : Company {
    Sal person = hire(5000);

    void archive(const Sal& contract, Month month, int days, const Number& gross,
                 const std::function<void(Arhiva1&)>& adjust = {})
    {
        keepInArchive(contract, month, [&](Arhiva1& row) {
            row.fdsancas = 8;
            row.oel = days * 8;
            row.salbrut = gross;
            if (adjust)
                adjust(row);
        });
    }

    /// "base days average"
    std::string base(const BaseChoice& choice = {}) const
    {
        const IncomeBase found = incomeBase(office, person.coda, person.cnp, choice);
        return cat(found.baza.text(), " ", found.zile, " ", found.medie.text());
    }
};

TEST(LeaveAverageRounding, FourDecimalsUntilJanuary2011)
{
    EXPECT_EQ(medie(1000, 3, {2011, 1}), 333.3333_n);
    EXPECT_EQ(medie(1000, 3, {2011, 2}), 333.33_n);
    EXPECT_EQ(medie(1000, 0, {2011, 2}), 0);
}

// OUG 158/2005 art. 10: the last six months with income of the twelve before the leave, however
// the months without income fall.
TEST_F(LeaveAverage, SixMonthsWithIncomeAreTakenFromTheTwelveBefore)
{
    for (const Month month : {Month{2009, 8}, {2009, 9}, {2010, 1}, {2010, 3}})
        archive(person, month, 10, month.month * 100);

    workIn({2010, 3});
    EXPECT_EQ(base(), "1800 30 60");
    EXPECT_EQ(base({.months = 1}), "1800 30 60") << "the law, not the spinner, counts the months";
    workIn({2010, 9});
    EXPECT_EQ(base(), "1300 30 43.3333");
}

// A thousand lei over 10 days in every month from 2006-07 to 2007-07 but March and May 2007. Both
// rule sets look back over twelve months and skip the two gaps; the personal base from 2007-08 no
// longer leaves the choice of months to the user.
TEST_F(LeaveAverage, MonthsWithoutIncomeMakeWayForEarlierOnesOnBothSidesOfAugust2007)
{
    for (Month month = {2006, 7}; month <= Month{2007, 7}; month = month + 1)
        if (month != Month{2007, 3} && month != Month{2007, 5})
            archive(person, month, 10, 1000);

    workIn({2007, 7});
    EXPECT_EQ(base(), "6000 60 100");
    EXPECT_EQ(base({.months = 3}), "3000 30 100");
    workIn({2007, 8});
    EXPECT_EQ(base(), "6000 60 100");
    EXPECT_EQ(base({.months = 3}), "6000 60 100");
}

TEST_F(LeaveAverage, SixMonthsThatCountAreTakenNewestFirst)
{
    for (int month = 1; month <= 8; ++month)
        archive(person, {2024, month}, month == 7 ? 0 : 10, month * 1000);
    workIn({2024, 9});
    EXPECT_EQ(base(), "28000 60 466.67");
}

TEST_F(LeaveAverage, ContractsAndTypedIncomesAddUpUnderTheCeilings)
{
    const Sal second = hire(2000, [&](Sal& row) { row.cnp = person.cnp; });
    archive(person, {2025, 2}, 20, 45000);
    archive(second, {2025, 2}, 3, 9000);
    archive(hire(9000), {2025, 2}, 20, 9000);
    // 48600 is twelve minimum wages; February has 20 working days.
    EXPECT_EQ(base(), "48600 20 2430");

    archive(person, {2025, 1}, 5, 1500, [](Arhiva1& row) {
        row.cad1 = 100;
        row.zcmfp = 2;
    });
    store(Venant{person.coda, 1, 2025, 3, 1, 600, 100});
    store(Venant{person.coda, 12, 2024, 10, 0, 2000});
    store(Venant{person.coda, 0, 2025, 10, 0, 2000});
    EXPECT_EQ(base(), "52700 41 1285.37");

    addCertificate(office, person.coda, incomeBase(office, person.coda, person.cnp));
    listeaza(office, user, baseReport(office, person.coda, incomeBase(office, person.coda, person.cnp)));
    for (const char* piece :
         {"ANGAJAT000001 ION", "01/2025 11 2.100", "TOTAL 41 52.700", "Media zilnica 1.285,37"})
        EXPECT_TRUE(has(user.printouts.back().text, piece));
}

TEST_F(LeaveAverage, IdleDaysEarnACredit)
{
    // Both months have 20 working days.
    for (const Month month : {Month{2019, 2}, {2020, 2}})
        archive(person, month, 15, 3000, [](Arhiva1& row) { row.zgol = 5; });
    workIn({2019, 3});
    EXPECT_EQ(base(), "3558 20 177.9");
    workIn({2020, 3});
    EXPECT_EQ(base(), "3575 20 178.75");
}

TEST_F(LeaveAverage, HoursByTheMonthAndNoPersonalCode)
{
    person.cnp.clear();
    archive(hire(9000, [](Sal& row) { row.cnp.clear(); }), {2025, 2}, 20, 9000);
    archive(person, {2025, 2}, 0, 600, [](Arhiva1& row) {
        row.norma = false;
        row.tcimp1 = 0;
        row.oren = 40;
        row.imp_ca = 20;
        row.oel = 30;
    });
    EXPECT_EQ(base(), "600 15 40");
}

TEST_F(LeaveAverage, MonthWithoutLegalParametersIsRefused)
{
    archive(person, {2025, 2}, 20, 5000);
    Transaction tx(db());
    tx.remove<Difproc>(where("datamin >= '202501'"));
    tx.commit();
    EXPECT_THROW(base(), NoLegalParameters);
}

TEST_F(LeaveAverage, Before2007TypedIncomesReplaceAndOldLeiAreConverted)
{
    workIn({2005, 9});
    archive(person, {2005, 8}, 23, 9999);
    store(Venant{person.coda, 8, 2005, 20, 5, 800, 150});
    archive(person, {2005, 7}, 10, 0);
    archive(person, {2005, 5}, 19, 7'005'000, [](Arhiva1& row) { row.zinv = 2; });

    // August has 23 working days, so its 20 days worked become 18.
    EXPECT_EQ(base(), "1651 44 37.5227");
    EXPECT_EQ(base({.withoutMedicalLeave = true}), "1501 39 38.4872");
    EXPECT_EQ(base({.months = 2}), "950 23 41.3043");
    office.oreinv = true;
    EXPECT_EQ(base(), "1651 42 39.3095");
}

TEST_F(LeaveAverage, Before2007AMonthCountsAlsoOnAWorkplaceRemovedSince)
{
    workIn({2006, 3});
    store(Locm{9, "SECTIA 9", 20, 160, 8, "CM", "T", "D", true});
    archive(person, {2006, 2}, 20, 2000, [](Arhiva1& row) { row.locm = 9; });
    archive(person, {2006, 1}, 20, 1000);

    EXPECT_EQ(base(), "3000 40 75");
}

} // namespace
} // namespace brv::test
