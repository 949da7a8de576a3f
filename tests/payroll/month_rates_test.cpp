#include "payroll/month_rates.h"

#include <gtest/gtest.h>

namespace brv::test {
namespace {

// April 2024 has 22 working days and no public holiday; from the 16th on there are 11 of them.
TEST(ExemptionThreshold, FollowsTheLawAndFrom2024TheDaysUnderContract)
{
    const struct {
        const char* name;
        Month month;
        Date hired, left;
        Number want;
    } cases[] = {
        {"the whole month of 2022-07", {2022, 7}, {2020, 1, 6}, {}, 30000},
        {"hired in 2022-07", {2022, 7}, {2022, 7, 18}, {}, 30000},
        {"the whole month of 2022-08", {2022, 8}, {2020, 1, 6}, {}, 10000},
        {"hired in 2023-12", {2023, 12}, {2023, 12, 18}, {}, 10000},
        {"the whole month of 2024-04", {2024, 4}, {2020, 1, 6}, {}, 10000},
        {"hired on the 16th", {2024, 4}, {2024, 4, 16}, {}, 5000},
        {"left on the 15th", {2024, 4}, {2020, 1, 6}, {2024, 4, 15}, 5000},
        {"hired on the 16th, left on the 19th", {2024, 4}, {2024, 4, 16}, {2024, 4, 19}, 1818},
        {"leaves next month", {2024, 4}, {2020, 1, 6}, {2024, 5, 10}, 10000},
    };
    const Calendar calendar(std::vector<Date>{});
    for (const auto& c : cases) {
        Sal contract;
        contract.data_ang = c.hired;
        contract.data_plec = c.left;
        EXPECT_EQ(x_30000(contract, c.month, calendar), c.want) << c.name;
    }
}

TEST(UntaxedMinimumWagePart, Is300FromJuly2024ToJune2026)
{
    const std::pair<Month, Number> cases[] = {
        {{2024, 6}, 200}, {{2024, 7}, 300}, {{2026, 6}, 300}, {{2026, 7}, 200}};
    for (const auto& [month, want] : cases)
        EXPECT_EQ(x_200(month), want) << month;
}

} // namespace
} // namespace brv::test
