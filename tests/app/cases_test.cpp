#include "app/cases/run_case.h"
#include "support/company.h"

#include <algorithm>

namespace brv::test {
namespace {

std::vector<std::string> caseNames()
{
    const Path folder = sourceFile("tests/cases");
    std::vector<std::string> names;
    for (const Path& file : std::filesystem::recursive_directory_iterator(folder))
        if (file.extension() == ".toml")
            names.push_back(file.lexically_relative(folder).replace_extension().generic_string());
    std::ranges::sort(names);
    return names;
}

std::string testName(const testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

Texts outcome(std::string_view text)
{
    const TemporaryFolder folder;
    try {
        return runCase(text, folder.path);
    } catch (const Error& failure) {
        return {cat("error: ", failure.what())};
    }
}

using PayCase = testing::TestWithParam<std::string>;

TEST_P(PayCase, Holds)
{
    EXPECT_EQ(join(outcome(readFile(sourceFile("tests/cases") / (GetParam() + ".toml")).value()), "\n"), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, PayCase, testing::ValuesIn(caseNames()), testName);

TEST(RunCase, TellsHowTheNearestRowDiffers)
{
    EXPECT_EQ(outcome(R"(month = "2025-03"
        sal = [{ retrib = 5000 }, { retrib = 6000 }]
        [[expect.sal]]
        coda = 2
        retrib = 5000
        oel = 168.4
        [[expect.sal2]])"),
              Texts({"line 5: sal.retrib is 6000, expected 5000", "line 6: sal.oel is 168, expected 168.4",
                     "line 7: sal2 has no rows"}));
}

TEST(RunCase, AFaultyCaseIsNeverTakenForAGoodOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[[salarii]]", "there is no table salarii"},
        {"[[sal]]\nsalariu = 1", "line 3: table sal has no field salariu"},
        {"[[expect.arhiva1]]\nnet = 1", "table arhiva1 has no field net"},
        {"[[expected.arhiva1]]\ncoda = 1", "there is no table expected.arhiva1"},
        {"[[sal]]\nretrib = \"mult\"", "sal.retrib cannot hold this value"},
        {"[[sal]]\ndata_ang = 2020", "sal.data_ang cannot hold this value"},
        {"sal = [{ coda = 1 }, { coda = 1 }]", "another row of sal has the same key"},
        {"[capp]\nsporuri = 1", "capp has no member sporuri"},
        {"write = [\"d999\"]", "cannot write \"d999\""},
        {"luna = 3", "unknown key luna"},
        {"[[sal]", "error: line 2"},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_TRUE(has(join(outcome(cat("month = \"2025-03\"\n", text)), "\n"), fault));
}

} // namespace
} // namespace brv::test
