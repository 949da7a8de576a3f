#include "payroll/dependants.h"
#include "personnel/employee/contract_terms.h"
#include "personnel/employee/dependants.h"
#include "personnel/employee/employment.h"
#include "personnel/employee/monthly_inputs.h"
#include "personnel/workplaces.h"
#include "support/company.h"
#include "tables/arhiva.h"
#include "tables/health_houses.h"
#include "tables/legal.h"
#include "tables/medical.h"
#include "tables/months.h"

namespace brv::test {
namespace {

struct EmployeeRules : Company {
    void archive(const Sal& contract, Month month, bool empty = false)
    {
        keepInArchive(contract, month, [&](Arhiva1& row) { row.deleted = empty; });
    }

    std::vector<int> numbersOf(int coda)
    {
        std::vector<int> numbers;
        for (const Sal2& row : dependants.of(coda))
            numbers.push_back(row.codp);
        return numbers;
    }

    PendingDependants dependants{db()};
    const Coefficient coefficient = [this](const Sal& contract, const std::vector<Sal2>& family) {
        return calcCoef_x(db(), office.month, contract, family);
    };
};

TEST_F(EmployeeRules, DifferentiatedMinimumWageFollowsMonthKindAndSector)
{
    constexpr int unchanged = -1;
    const struct {
        Month month;
        int kind, sector, wage;
    } cases[] = {
        {{2018, 12}, 1, 0, unchanged}, {{2019, 6}, 2, 0, 2350},  {{2020, 1}, 1, 0, 2230},
        {{2021, 5}, 4, 0, unchanged},  {{2022, 12}, 3, 3, 3000}, {{2023, 5}, 4, 0, 3000},
        {{2023, 9}, 3, 2, 4000},       {{2023, 10}, 3, 1, 4000}, {{2023, 10}, 3, 2, 3000},
        {{2023, 10}, 3, 3, unchanged}, {{2023, 12}, 3, 1, 4582}, {{2024, 6}, 1, 0, 3300},
        {{2024, 7}, 2, 0, 3700},       {{2026, 6}, 4, 0, 4050},  {{2026, 12}, 1, 0, 4325},
        {{2027, 1}, 1, 0, 4700},       {{2027, 1}, 3, 2, 4700},  {{2027, 1}, 0, 0, unchanged},
        {{2024, 12}, 3, 2, 3436},      {{2025, 1}, 3, 2, 4050},  {{2026, 6}, 3, 2, 4050},
        {{2026, 7}, 3, 2, 4325},       {{2026, 7}, 3, 1, 4582},  {{2027, 1}, 3, 1, 4582},
    };
    // Typed into every period, the wage counts only in one that begins after the law the program knows.
    const auto setMinimumWage = [&](int wage) {
        Transaction tx(db());
        tx.set<Difproc>({{"salminim", wage}});
        tx.set<Difproc>({{"datamax", "202701"}}, where("datamax IS NULL OR datamax = ''"));
        if (!tx.exists<Difproc>(where("datamin = '202701'")))
            tx.insert(Difproc{.datamin = "202701"});
        tx.set<Difproc>({{"salminim", wage}}, where("datamin = '202701'"));
        tx.commit();
    };
    setMinimumWage(4700);
    for (const auto& c : cases)
        EXPECT_EQ(differentiatedMinimumWage(db(), c.month, c.kind, c.sector).value_or(unchanged), c.wage)
            << c.month << " kind " << c.kind;
    setMinimumWage(0);
    EXPECT_EQ(differentiatedMinimumWage(db(), {2027, 1}, 2, 0), 4325);
}

TEST_F(EmployeeRules, TechnicalUnemploymentIsCappedByTheWorkingMonth)
{
    const struct {
        const char* name;
        Month working;
        int wage, days, repaid;
    } cases[] = {
        {"5380 / 20 days, a half rounded up", {2021, 7}, 6000, 10, 2018},
        {"6095 / 23 days, the scheme's last month", {2022, 4}, 7000, 5, 994},
        {"under the cap, 20 days", {2021, 3}, 4000, 4, 600},
        {"January takes December, 5429 / 21 days", {2021, 1}, 9000, 21, 4072},
    };
    for (const auto& c : cases) {
        const Sal person = hire(c.wage, [&](Sal& row) { row.zgol = c.days; });
        archive(person, c.working - 1);
        EXPECT_EQ(lastMonthsTechnicalUnemployment(db(), person.coda, c.working), c.repaid) << c.name;
        EXPECT_FALSE(lastMonthsTechnicalUnemployment(db(), person.coda, c.working + 1));
    }
    // Idle days before the scheme and after it are the employer's to pay: nothing is repaid for them.
    for (const Month working : {Month{2020, 3}, Month{2022, 5}}) {
        const Sal person = hire(4000, [&](Sal& row) { row.zgol = 4; });
        archive(person, working - 1);
        EXPECT_FALSE(lastMonthsTechnicalUnemployment(db(), person.coda, working)) << working;
    }
}

TEST_F(EmployeeRules, DependantNumbersAreNeverGivenTwice)
{
    const int coda = hire(5000).coda;
    for (int i = 0; i < 3; ++i)
        dependants.add(coda);
    dependants.store(db(), coefficient);
    dependants.markFormer(dependants.of(coda).back());
    dependants.add(coda);
    store(Sal2{.coda = coda, .codp = 4, .nume = "OF ANOTHER USER"});
    dependants.store(db(), coefficient);
    EXPECT_EQ(numbersOf(coda), (std::vector{1, 2, 4, 5}));

    takeBackIntoCare(db(), coda, formerDependants(db(), coda).at(0).codp, coefficient);
    EXPECT_EQ(numbersOf(coda), (std::vector{1, 2, 3, 4, 5}));
}

// From 2018 each person in care adds 0.3137 to the coefficient of a basic contract (160 of the 510
// lei of the deduction without dependants), one who left the care in an earlier month nothing,
// and a second function has none. Each change moves it when it is stored.
TEST_F(EmployeeRules, EveryChangeOfTheDependantsMovesTheCoefficient)
{
    const int coda = hire(5000).coda;
    const int second = hire(3000, [](Sal& row) { row.cm = "CF", row.coef = 0; }).coda;
    const auto edit = [&](int owner, int index, const std::function<void(Sal2&)>& adjust) {
        const Sal2 shown = dependants.of(owner).at(index);
        Sal2 edited = shown;
        adjust(edited);
        dependants.change(shown, edited);
    };
    const auto coefficientOf = [&](int owner) {
        dependants.store(db(), coefficient);
        return Number(contract(owner).coef).text();
    };

    dependants.add(coda);
    edit(coda, 0, [](Sal2& row) { row.fel = 2, row.datai = {2020, 1, 1}; });
    dependants.add(second);
    edit(second, 0, [](Sal2& row) { row.fel = 2; });
    EXPECT_EQ(coefficientOf(coda), "1.3137") << "a child added";
    EXPECT_EQ(contract(second).coef, 0) << "a second function";
    dependants.add(coda);
    edit(coda, 1, [](Sal2& row) { row.fel = 1; });
    EXPECT_EQ(coefficientOf(coda), "1.6274") << "a spouse added";
    edit(coda, 1, [](Sal2& row) { row.datae = {2025, 2, 28}; });
    EXPECT_EQ(coefficientOf(coda), "1.3137") << "out of care since February";
    dependants.markFormer(dependants.of(coda).at(0));
    EXPECT_EQ(coefficientOf(coda), "1") << "the child removed";
    takeBackIntoCare(db(), coda, 1, coefficient);
    EXPECT_EQ(Number(contract(coda).coef).text(), "1.3137") << "the child taken back";

    dependants.markFormer(dependants.of(coda).at(0));
    dependants.store(db(), coefficient, coda);
    EXPECT_EQ(Number(contract(coda).coef).text(), "1.3137") << "held back by the window";

    // In 2016-2017 a person in care added 100 lei to the 300 of the deduction.
    for (const auto& [month, withChild] : {std::pair(Month{2017, 12}, "1.3333"), {{2018, 1}, "1.3137"}}) {
        workIn(month);
        const int parent = hire(5000).coda;
        dependants.add(parent);
        edit(parent, 0, [](Sal2& row) { row.fel = 2; });
        EXPECT_EQ(coefficientOf(parent), withChild) << month;
    }
}

TEST_F(EmployeeRules, RemovalErasesOneContractAndItsCodeStaysTakenWhileAnyTableHoldsIt)
{
    std::vector<Sal> leavers;
    for (int i = 0; i < 5; ++i) {
        leavers.push_back(hire(5000, [](Sal& row) { row.deleted = true; }));
        archive(leavers.back(), {2025, 1});
        archive(leavers.back(), {2025, 2}, true);
        store(Arhiva2{.an = 2025, .luna = 1, .coda = leavers.back().coda});
    }
    store(Sal2{.coda = 1, .codp = 1});
    store(Concmed{.coda = 2});
    store(Platisan{.firma = office.soc, .coda = 3});
    store(Platisan{.firma = office.soc + 1, .coda = 4});
    for (const int coda : {1, 2, 3, 4})
        removeForGood(db(), office.soc, coda);

    EXPECT_EQ(db().count<Sal>(Query().withDeleted()), 1);
    EXPECT_TRUE(contract(5).deleted);
    EXPECT_EQ(db().count<Arhiva1>(), 1);
    EXPECT_EQ(db().count<Arhiva1>(Query().onlyDeleted()), 1);
    EXPECT_EQ(db().count<Arhiva2>(), 1);
    EXPECT_EQ(formerDependants(db(), 1).size(), 1);
    EXPECT_EQ(freeContractCode(db(), office.soc), 4);

    rehire(db(), 5);
    removeForGood(db(), office.soc, 5);
    EXPECT_FALSE(contract(5).deleted);
}

TEST_F(EmployeeRules, RemovalKeepsTheMonthsThatTheCompanyClosed)
{
    const Sal leaver = hire(5000, [](Sal& row) { row.deleted = true; });
    for (const int month : {1, 2, 3}) {
        archive(leaver, {2025, month});
        store(Arhiva2{.an = 2025, .luna = month, .coda = leaver.coda});
    }
    store(Valid{.firma = office.soc, .ln = Month{2025, 2}.ln()});
    store(Valid{.firma = office.soc + 1, .ln = Month{2025, 3}.ln()});
    removeForGood(db(), office.soc, leaver.coda);

    EXPECT_EQ(db().count<Sal>(Query().withDeleted()), 0);
    EXPECT_EQ(archivedMonths(db(), Query().withDeleted()), (std::vector<Month>{{2025, 2}}));
    EXPECT_EQ(db().select<Arhiva2>().size(), 1u);
    EXPECT_EQ(db().first<Arhiva2>()->luna, 2);
}

TEST_F(EmployeeRules, AClosedMonthKeepsItsInputsButNotItsTypos)
{
    const Sal stored = hire(5000);
    store(Valid{.firma = office.soc, .ln = office.month.ln()});
    const struct {
        const char* name;
        void (*edit)(Sal&);
        bool refused;
    } cases[] = {
        {"a bonus", [](Sal& row) { row.premii = 100; }, true},
        {"hours worked", [](Sal& row) { row.oel -= 8; }, true},
        {"the advance", [](Sal& row) { row.avans = 500; }, true},
        {"a premium that carries on", [](Sal& row) { row.espnp = 50; }, true},
        {"the surname", [](Sal& row) { row.nume = "POPESCU"; }, false},
        {"the wage of the contract", [](Sal& row) { row.retrib = 6000; }, false},
    };
    for (const auto& c : cases) {
        Sal edited = stored;
        c.edit(edited);
        EXPECT_EQ(refusalOf([&] { expectInputsKept(db(), office.soc, office.month, stored, edited); }),
                  c.refused ? "Luna a fost inchisa! Nu se pot reface calculele." : "")
            << c.name;
        EXPECT_EQ(refusalOf([&] { expectInputsKept(db(), office.soc, office.month + 1, stored, edited); }),
                  "")
            << c.name;
    }
}

// A workplace is refused with the fields that it lacks, in the order of the window.
TEST(WorkplaceRules, ARefusalNamesWhatIsMissing)
{
    const struct {
        Locm workplace;
        std::optional<std::string> refusal;
    } cases[] = {
        {{.locm = 1, .denloc = "A", .zile = 20, .ore = 8, .tip = "CM", .fel_loc = "T", .fel_calc = "D"},
         std::nullopt},
        {{.locm = 1, .zile = 20, .ore = 8, .tip = "CM", .fel_loc = "T", .fel_calc = "D"},
         "Completati toate campurile! Lipseste: denumire."},
        {{.locm = 1, .denloc = "A", .tip = "CM", .fel_loc = "T", .fel_calc = "D"},
         "Completati toate campurile! Lipsesc: zile lucratoare, ore pe zi."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal(c.workplace), c.refusal) << c.workplace.denloc;
}

} // namespace
} // namespace brv::test
