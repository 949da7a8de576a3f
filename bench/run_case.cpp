#include "app/cases/run_case.h"
#include "tool.h"

#include <iostream>

namespace brv {
namespace {

int compare(const Arguments& arguments)
{
    const std::string& file = arguments.plain.front();
    const auto text = readFile(file);
    if (!text)
        throw Error("cannot read " + file);

    const ScratchFolder scratch;
    const auto keep = arguments.options.find("--keep");
    const auto differences =
        runCase(*text, keep == arguments.options.end() ? scratch.path : Path(keep->second));
    for (const std::string& difference : differences)
        std::cout << file << ", " << difference << '\n';
    return differences.empty() ? 0 : 1;
}

} // namespace
} // namespace brv

int main(int argc, char** argv)
{
    return brv::Tool{"run-case FILE [--keep DIR]", 1, {"--keep"}, brv::compare}.run(argc, argv);
}
