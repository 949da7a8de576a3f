#include "tables/sal.h"

#include <gtest/gtest.h>

namespace brv::test {
namespace {

// Files and lists name a person without the blanks typed around a name, and without a dangling
// blank when one of the two is missing.
TEST(Names, SurnameThenFirstName)
{
    const struct {
        const char *surname, *firstName, *want;
    } cases[] = {
        {"POP", "ANA", "POP ANA"},
        {" POP ", "ANA  ", "POP ANA"},
        {"POP", "", "POP"},
        {"", "ANA", "ANA"},
        {"SZŐCS-D'ARC", "ȘTEFAN MIHAI", "SZŐCS-D'ARC ȘTEFAN MIHAI"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fullName(Sal{.nume = c.surname, .prenume = c.firstName}), c.want) << c.surname;
        EXPECT_EQ(fullName(Sal2{.nume = c.surname, .prenume = c.firstName}), c.want) << c.surname;
    }
}

} // namespace
} // namespace brv::test
