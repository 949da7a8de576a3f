#include "support/company.h"
#include "tables/calendar.h"
#include "tables/periods.h"

namespace brv::test {
namespace {

using Periods = Company;

TEST_F(Periods, TheRowOfAMonth)
{
    std::vector<Impded> rows = {
        {1, "200501", "201001"}, {2, "201001", "201001"}, {3, "201001", "201501"}, {4, "201501", ""}};
    const std::pair<Month, int> cases[] = {
        {{2004, 12}, 1}, {{2009, 12}, 1}, {{2010, 1}, 3}, {{2014, 12}, 3}, {{2030, 6}, 4}};
    for (const auto& [month, cod] : cases)
        EXPECT_EQ(cautaLuna(rows, month)->cod, cod) << month;
    rows.back().datamax = "202001";
    EXPECT_FALSE(cautaLuna(rows, {2020, 1}));
}

TEST_F(Periods, TheNamesOfTheMonthsReadOnce)
{
    const MonthNames names(db());
    EXPECT_EQ(names.of({2025, 3}), "Martie 2025");
    EXPECT_EQ(names.of({2004, 12}), "Decembrie 2004");
    EXPECT_EQ(names[1], "Ianuarie");
    EXPECT_EQ(names[13], "");
}

// Legea 571/2003 art. 43: 1,214,000 and 28 % of what exceeds 5,800,000.
TEST_F(Periods, BracketTaxOf2004)
{
    const auto brackets = bracketsOf(db(), periodOf<Impded>(db(), {2004, 6}));
    EXPECT_EQ(calcImp(6'000'000, brackets, 0), 1'270'000);
    EXPECT_EQ(calcImp(6'000'999, brackets, 3), 1'270'000);
    EXPECT_EQ(calcImp(0, brackets, 0), 0);
}

TEST_F(Periods, WorkingDays)
{
    store(Zilelib{Date(2025, 1, 6)});
    const Calendar calendar(db());
    EXPECT_EQ(calendar.zileLucru(Month{2025, 1}), 18) << "a holiday entered twice counts once";
    EXPECT_EQ(calendar.zileLucru({2024, 12, 30}, {2025, 1, 3}), 3);
    EXPECT_EQ(calendar.zileLucru({2025, 3, 4}, {2025, 3, 3}), 0);
    EXPECT_EQ(calendar.zileLucru({}, {2025, 3, 3}), 0);
}

} // namespace
} // namespace brv::test
