#include "platform/date.h"
#include "platform/error.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

TEST(Number, ExactHalvesRoundAwayFromZero)
{
    EXPECT_EQ(round(4550_lei / 168 * 6), 163);
    EXPECT_EQ(round(4650_lei / 144 * 60), 1938);
    EXPECT_EQ(round(1290_lei * 35_pct), 452);
    EXPECT_EQ(round(-2.5_n), -3);
    EXPECT_EQ(round(1.005_n, 2), 1.01_n);
    EXPECT_EQ(roundUp(300 * (1 - 1000_lei / 1500), -1), 100);
    EXPECT_EQ(roundDown(-1_n / 3), -1);
    EXPECT_EQ(truncate(-7_n / 2), -3);
    EXPECT_EQ(1_n / -3, -1_n / 3);
}

TEST(Number, StoredFieldsDoNotTruncate)
{
    const Fixed<0> wage = 1000, days = 1;
    Fixed<2> rate = wage * days / 21;
    EXPECT_EQ(rate, 47.62_n);
    rate += 0.005_n;
    EXPECT_EQ(rate, 47.63_n);
}

TEST(Number, OverflowAndDivisionByZeroAreErrors)
{
    const Number huge = 999'999'999'999'999'999;
    EXPECT_THROW(huge * huge * huge, Error);
    EXPECT_THROW(Fixed<2>{huge}, Error);
    EXPECT_THROW(huge / 0, Error);
    EXPECT_EQ(huge * huge / huge, huge);
}

TEST(Number, Text)
{
    EXPECT_EQ((-0.054_n).text(2), "-0.05");
    EXPECT_EQ((-0.004_n).text(2), "0.00");
    EXPECT_EQ(Number::parse(" -12,50 "), -12.5_n);
    for (const char* bad : {"", "-", "1.2.3", "12x", "1234567890123456789012"})
        EXPECT_FALSE(Number::parse(bad)) << bad;
    EXPECT_EQ(Number::leading(" 8X"), 8);
    EXPECT_EQ(zeroFata(7, 2), "07");
    EXPECT_EQ(zeroFata(123, 2), "**");
}

TEST(Dates, MonthEncodingsAndTheCalendar)
{
    EXPECT_EQ((Month{2019, 1}).ln(), 96);
    EXPECT_EQ(Month::fromLn(-1), (Month{2010, 12}));
    EXPECT_EQ(Month::fromSerial(2024 * 12 + 12), (Month{2024, 12}));
    EXPECT_EQ((Month{2024, 2}).last(), Date(2024, 2, 29));
    EXPECT_EQ(Date(2025, 3, 1) - Date(2024, 3, 1), 365);
    EXPECT_EQ(Date::parse("1.3.2025"), Date(2025, 3, 1));
    for (const char* bad : {"29/02/2025", "01/03/25", "01/03/2025x", "1"})
        EXPECT_FALSE(Date::parse(bad)) << bad;
}

} // namespace
} // namespace brv
