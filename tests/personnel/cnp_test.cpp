#include "personnel/cnp.h"

#include <gtest/gtest.h>

namespace brv::test {
namespace {

TEST(PersonalCode, DigitsBirthDateAndCheckDigit)
{
    const struct {
        const char* why;
        const char* code;
        bool valid;
    } cases[] = {
        {"weighted sum 72", "1900101000006", true},
        {"weighted sum 238, between blanks", " 2850315123457 ", true},
        {"a remainder of 10 is written 1", "1900101002001", true},
        {"wrong check digit", "1900101000007", false},
        {"twelve digits", "190010100000", false},
        {"a letter", "19001010A0006", false},
        {"first digit 0", "0900101000004", false},
        {"empty", "", false},
        {"29 February 1931", "1310229000002", false},
        {"29 February 1900", "1000229000005", false},
        {"29 February 2000", "5000229000002", true},
        {"a foreigner's code has no date", "9999999000002", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ver_cnp(c.code), c.valid) << c.why;
}

} // namespace
} // namespace brv::test
