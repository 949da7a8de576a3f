#include "frame/printing.h"
#include "personnel/staff_lists.h"
#include "support/company.h"
#include "tables/arhiva.h"

namespace brv::test {
namespace {

struct StaffLists : Company {
    std::string printed(Report report)
    {
        listeaza(office, user, std::move(report));
        return user.printouts.back().text;
    }
};

TEST_F(StaffLists, NamesFollowTheRomanianAlphabetAndLeaversAreLeftOut)
{
    for (const char* name : {"TOMA", "ȘERBAN", "SZŐCS", "ZAHARIA {x} <&>"})
        hire(5000, [&](Sal& row) { row.nume = name; });
    hire(5000, [](Sal& row) { row.deleted = true; });

    for (const std::string& text : {printed(listalfa(office)), printed(lsemn(office))}) {
        EXPECT_LT(text.find("SZŐCS"), text.find("ȘERBAN"));
        EXPECT_LT(text.find("ȘERBAN"), text.find("TOMA"));
        EXPECT_TRUE(has(text, "ZAHARIA {x} <&>"));
        EXPECT_FALSE(has(text, "ANGAJAT"));
    }
}

TEST_F(StaffLists, OvertimeIsSummed)
{
    hire(5000);
    for (const int pay : {700, 800})
        hire(5000, [&](Sal& row) {
            row.osup100 = 10.5_n;
            row.sumasup100 = pay;
            row.osup50 = 2;
            row.sumasup50 = 30;
        });
    const std::string text = printed(oresup(office));
    EXPECT_TRUE(has(text, "TOTAL 21,00 1.500 4,00 60 1.560"));
    EXPECT_FALSE(has(text, "ANGAJAT000001"));
}

TEST_F(StaffLists, HolidayCountsThisYearAndTheWorkingMonthOnce)
{
    const Sal person = hire(5000, [](Sal& row) {
        row.minrealiz = 21;
        row.zco = 2;
    });
    for (const Month month : {Month{2024, 12}, {2025, 1}, {2025, 3}})
        keepInArchive(person, month, [](Arhiva1& row) { row.zco = 5; });
    EXPECT_TRUE(has(printed(zileco(office)), "ION 21 5 2 7 14"));
}

} // namespace
} // namespace brv::test
