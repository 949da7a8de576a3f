#include "tool.h"

#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace brv {
namespace {

void defaultNationalLists()
{
    const Path beside = Path(BREVANA_SOURCE).parent_path() / "shared/data/nomenclatoare";
    if (isFolder(beside))
        setenv("BREVANA_NOMENCLATOARE", beside.c_str(), 0);
}

std::optional<Arguments> parse(const Tool& tool, const std::vector<std::string>& words)
{
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (!word->starts_with("--")) {
            arguments.plain.push_back(*word);
            continue;
        }
        const std::string& option = *word++;
        if (word == words.end() || std::ranges::count(tool.options, option) == 0)
            return std::nullopt;
        arguments.options[option] = *word;
    }
    return arguments.plain.size() == tool.plainArguments ? std::optional(arguments) : std::nullopt;
}

} // namespace

int Tool::run(int argc, char** argv) const
{
    try {
        if (const auto arguments = parse(*this, {argv + 1, argv + argc})) {
            defaultNationalLists();
            return work(*arguments);
        }
        std::cerr << "usage: " << usage << '\n';
    } catch (const std::exception& failure) {
        std::cerr << "error: " << replaceAll(failure.what(), "\r", " ") << '\n';
    }
    return 2;
}

ScratchFolder::ScratchFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "brevana-XXXXXX";
    if (!mkdtemp(name.data()))
        throw WriteFailure();
    path = name;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    remove_all(path, ignored);
}

} // namespace brv
