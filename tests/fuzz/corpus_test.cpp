#include "fuzz/targets.h"
#include "support/outside.h"

#include "platform/error.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace brv {
namespace {

// What the fuzzers once found, and the seeds they start from, read again by every test run: a
// reader that regresses on any of them fails here without a fuzzer.
TEST(Fuzz, EveryKeptInputIsReadWithoutFault)
{
    const Path corpus = test::sourceFile("tests/fuzz/corpus");
    for (const fuzz::Target& target : fuzz::targets()) {
        const Path folder = corpus / target.name;
        ASSERT_TRUE(isFolder(folder)) << "no inputs kept for " << target.name;
        int inputs = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            ++inputs;
            const std::string bytes = readFile(entry.path()).value();
            try {
                target.run(bytes);
            } catch (const Error&) {
                // Refusing bad input is the reader's right.
            } catch (const std::exception& fault) {
                ADD_FAILURE() << target.name << " on " << entry.path().filename() << ": " << fault.what();
            }
        }
        EXPECT_GT(inputs, 0) << target.name;
    }
}

} // namespace
} // namespace brv
