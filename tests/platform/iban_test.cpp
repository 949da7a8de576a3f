#include "platform/iban.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

// The examples are those that banks and the standard publish.
TEST(Iban, HoldsOnlyWithItsCheckDigits)
{
    const struct {
        const char* account;
        bool holds;
    } cases[] = {
        {"RO49AAAA1B31007593840000", true},  {"RO49 AAAA 1B31 0075 9384 0000", true},
        {"GB82WEST12345698765432", true},    {"RO49AAAA1B31007593840001", false},
        {"RO94AAAA1B31007593840000", false}, {"RO49AAAA1B3100759384000", false},
        {"2549AAAA1B31007593840000", false}, {"ROXXAAAA1B31007593840000", false},
        {"RO49AAAA1B31-07593840000", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isIban(c.account), c.holds) << c.account;
    EXPECT_EQ(ibanOf("RO", "AAAA1B31007593840000"), "RO49AAAA1B31007593840000");
}

} // namespace
} // namespace brv
