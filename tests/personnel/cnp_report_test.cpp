#include "frame/export_files.h"
#include "personnel/cnp_report.h"
#include "support/company.h"

namespace brv::test {
namespace {

using PersonalCodeReport = Company;

TEST_F(PersonalCodeReport, ListsWrongCodesByName)
{
    hire(5000);
    store(Sal{.coda = 2, .nume = "POP", .prenume = "ANA", .cnp = "123"});
    store(Sal{.coda = 3, .nume = "ALB", .prenume = "DAN", .cnp = "1900101000007", .deleted = true});
    store(Sal2{.coda = 2, .nume = "POP", .prenume = "IOAN"});
    const std::string present = "123           POP ANA\r\n"
                                "Persoane intretinute cu CNPuri eronate :\r\n"
                                "              POP IOAN\r\n";

    user.answers = {Answer::No, Answer::Yes};
    verCNP(office, user);
    EXPECT_EQ(readFile(user.opened.at(0)), "Angajati cu CNPuri eronate :\r\n" + present);
    verCNP(office, user);
    EXPECT_EQ(user.opened.at(1), exportedFile(office, "cnperror", office.month, ".txt"));
    EXPECT_EQ(readFile(user.opened.at(1)),
              "Angajati cu CNPuri eronate :\r\n1900101000007 ALB DAN\r\n" + present);
}

} // namespace
} // namespace brv::test
