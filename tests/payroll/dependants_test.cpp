#include "payroll/dependants.h"
#include "support/company.h"
#include "tables/arhiva.h"
#include "tables/periods.h"

namespace brv::test {
namespace {

using Dependants = Company;

TEST_F(Dependants, CoefficientFollowsThePeriod)
{
    const Sal2 spouse{.fel = 1}, child{.fel = 2};
    const struct {
        const char* name;
        Month month;
        int handicapat;
        std::vector<Sal2> family;
        Number coef;
    } cases[] = {
        {"alone", {2025, 3}, 0, {}, 1},
        {"own disability", {2001, 6}, 2, {}, 1.5_n},
        {"the third child counts as another person", {2001, 6}, 0, {child, child, child}, 1.9_n},
        {"a spouse is not a child", {2001, 6}, 0, {spouse, child, child}, 2.3_n},
        {"disabled child", {2003, 6}, 0, {{.fel = 2, .handicapat = 1}}, 2.5_n},
        {"the ceiling", {2003, 6}, 1, {spouse, child, child}, 3},
        {"four children reach the top step", {2016, 1}, 0, {child, child, child, child}, 2.6665_n},
        // Up to 2015 a person adds 0.4, up to 650 lei of 250; in 2016-2017 a third of 300, up to 800 lei
        // for four or more persons.
        {"four dependants before 2016", {2015, 12}, 0, {spouse, child, child, child}, 2.6_n},
        {"four dependants reach the top step", {2016, 1}, 0, {spouse, child, child, child}, 2.6665_n},
        {"to its last month", {2017, 12}, 0, {spouse, child, {.fel = 3}, {.fel = 3}}, 2.6665_n},
        {"four dependants from 2018", {2018, 1}, 0, {spouse, child, child, child}, 2.2548_n},
        {"four dependants, three children", {2025, 3}, 0, {spouse, child, child, child}, 2.2548_n},
        {"care ended on the first", {2025, 3}, 0, {{.fel = 2, .datae = {2025, 3, 1}}}, 1},
        {"care ended on the second", {2025, 3}, 0, {{.fel = 2, .datae = {2025, 3, 2}}}, 1.3137_n},
        {"care begins on the last day", {2025, 3}, 0, {{.fel = 2, .datai = {2025, 3, 31}}}, 1.3137_n},
        {"care begins next month", {2025, 3}, 0, {{.fel = 2, .datai = {2025, 4, 1}}}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calcCoef(periodOf<Coefded>(db(), c.month), c.month, c.handicapat, c.family), c.coef)
            << c.name;
}

TEST_F(Dependants, RecalculationServesOnlyTheBasicContractsOfPresentStaff)
{
    const Sal parent = hire(5000);
    hire(5000, [](Sal& row) { row.cm = "CF"; });
    hire(5000, [](Sal& row) { row.deleted = true; });
    for (const int coda : {1, 2, 3})
        store(Sal2{.coda = coda, .codp = 1, .fel = 2});
    store(Sal2{.coda = 1, .codp = 2, .fel = 2, .deleted = true});
    EXPECT_EQ(calcCoef_x(db(), office.month, parent, db().select<Sal2>(where("coda = 1").withDeleted())),
              1.3137_n);

    user.answers = {Answer::No, Answer::Yes};
    recalcul(office, user);
    EXPECT_EQ(contract(1).coef, 1_n);
    recalcul(office, user);
    EXPECT_EQ(contract(1).coef, 1.3137_n);
    EXPECT_EQ(contract(2).coef, 0_n);
    EXPECT_EQ(contract(3).coef, 1_n);
}

TEST_F(Dependants, TheCalculationKeepsASnapshotAndTheUserReplacesIt)
{
    const auto calculate = [&] {
        Transaction tx(db());
        s_coef(tx, office.month);
        tx.commit();
    };
    hire(5000);
    hire(5000, [](Sal& row) { row.deleted = true; });
    store(Arhiva2{.an = 2025, .luna = 2, .coda = 1, .codp = 1});
    store(Sal2{.coda = 1, .codp = 1, .fel = 2, .datae = {2020, 5, 5}, .asig = true});
    store(Sal2{.coda = 1, .codp = 2, .fel = 1, .deleted = true});
    store(Sal2{.coda = 2, .codp = 1, .fel = 1});
    calculate();
    store(Sal2{.coda = 1, .codp = 3, .fel = 3});
    calculate();
    EXPECT_EQ(db().count<Arhiva2>(where("luna = 3")), 1);
    EXPECT_TRUE(db().exists<Arhiva2>(where("luna = 3 AND codp = 1 AND fel = 2 AND asig")));

    user.answers = {Answer::Yes, Answer::Yes};
    s_coef(office, user);
    EXPECT_EQ(user.messages.back(), "Salvati persoanele intretinute in luna Martie ?");
    EXPECT_EQ(db().count<Arhiva2>(), 3);

    Database elsewhere = office.databaseOf(office.company());
    const Transaction busy(elsewhere);
    EXPECT_EQ(refusalOf([&] { s_coef(office, user); }), "Persoanele intretinute nu au putut fi salvate !");
}

} // namespace
} // namespace brv::test
