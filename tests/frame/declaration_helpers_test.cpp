#include "frame/accident_rate.h"
#include "frame/due_date.h"
#include "personnel/contract_codes.h"
#include "support/company.h"
#include "tables/nomenclatures.h"

namespace brv::test {

using DeclarationHelpers = Company;

TEST_F(DeclarationHelpers, TheDueDateIsNextMonthsPayDayOffTheWeekend)
{
    const struct {
        const char* name;
        Month month;
        int payDay;
        Date due;
    } cases[] = {
        {"a Monday", {2024, 2}, 25, {2024, 3, 25}},
        {"a Saturday", {2020, 4}, 23, {2020, 5, 25}},
        {"a Sunday, in the next year", {2022, 12}, 15, {2023, 1, 16}},
        {"Monday is in another month", {2024, 10}, 30, {2024, 11, 29}},
        {"the next month is shorter", {2024, 1}, 31, {2024, 2, 29}},
        {"the month lacks the day", {2024, 4}, 31, {2024, 5, 15}},
        {"no pay day", {2024, 4}, 0, {2024, 5, 15}},
        {"an implausible year", {2060, 4}, 31, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dataDecl(c.month, c.payDay), c.due) << c.name;
}

TEST_F(DeclarationHelpers, TheAccidentRateFollowsThePeriod)
{
    store(Caen{.cod = "X1", .tarif = 0.6_n, .tarif2 = 0.7_n});
    store(Caenl{.cod = "X2", .proc = 0.8_n, .proc2 = 0.209_n, .proc3 = 0.213_n});
    const std::pair<Month, Number> cases[] = {
        {{2006, 12}, 0.6_n},  {{2007, 1}, 0.7_n},   {{2008, 12}, 0.8_n},  {{2009, 1}, 0.209_n},
        {{2013, 0}, 0.209_n}, {{2013, 5}, 0.209_n}, {{2013, 6}, 0.213_n}, {{2014, 0}, 0.213_n}};
    for (const auto& [month, rate] : cases)
        EXPECT_EQ(procCaen(db(), month.year, "X1", "X2", month.month), rate) << month;
    EXPECT_EQ(procCaen(db(), 2015, "X1", "X1"), 0);
}

TEST_F(DeclarationHelpers, TheFirstAbsenceThatCountsGivesTheInsuredCategory)
{
    constexpr Month before = {2008, 10}, after = {2008, 11};
    EXPECT_EQ(tipAsig(after, "PS", {1, 1, 1, 1}), "CT");
    EXPECT_EQ(tipAsig(after, "CM", {1, 1, 1, 1}), "CIC");
    EXPECT_EQ(tipAsig(before, "CM", {1, 1, 1, 1}), "AM");
    EXPECT_EQ(tipAsig(after, "CF", {0, 0, 1, 1}), "CM");
    EXPECT_EQ(tipAsig(after, "CM", {0, 0, 0, 1}), "SS");
    EXPECT_EQ(tipAsig(before, "CM", {1, 0, 0, 1}), "S");
}

} // namespace brv::test
