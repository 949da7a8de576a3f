#include "tables/minimum_wage.h"

namespace brv {
namespace {

constexpr Dated<Number> minimumWages[] = {
    {{2019, 1}, 2080_lei, "HG 937/2018"},
    {{2020, 1}, 2230_lei, "HG 935/2019"},
    {{2021, 1}, 2300_lei, "HG 4/2021"},
    {{2022, 1}, 2550_lei, "HG 1071/2021"},
    {{2023, 1}, 3000_lei, "HG 1447/2022"},
    {{2023, 10}, 3300_lei, "HG 900/2023"},
    {{2024, 7}, 3700_lei, "HG 598/2024"},
    {{2025, 1}, 4050_lei, "HG 1506/2024"},
    {{2026, 7}, 4325_lei},
};
/// Move this on with each row added above.
constexpr Month lastKnownMinimumWage = {2026, 12};

} // namespace

Month firstOwnMinimumWage()
{
    return minimumWages[0].from;
}

Month firstUnknownMinimumWage()
{
    return lastKnownMinimumWage + 1;
}

Number minimumWage(const Difproc& period, Month month)
{
    const bool entered = month < firstOwnMinimumWage() || (month > lastKnownMinimumWage && period.salminim);
    return entered ? Number(period.salminim) : inForce(minimumWages, month);
}

} // namespace brv
