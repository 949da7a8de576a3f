#include "frame/version.h"

#include "platform/text.h"

namespace brv {
namespace {

// Not every system's executables have a place for a version, so ours carries it as a labelled
// text. Being volatile, the text reaches the file in one piece however the code is optimised.
const char* const volatile stamp = "Brevana file version=" BREVANA_VERSION;

} // namespace

std::string paddedVersion(std::string_view version)
{
    const std::string head = left(version, 4);
    return head + padLeft(version.substr(head.size()), 4, '0');
}

std::string pcversiune()
{
    return paddedVersion(BREVANA_VERSION);
}

std::optional<std::string> versionOfProgram(const Path& executable)
{
    const std::string_view own = stamp;
    const std::string_view label = own.substr(0, own.find('=') + 1);
    const std::string bytes = readFile(executable).value_or("");
    const std::size_t found = bytes.find(label);
    if (found == std::string::npos)
        return std::nullopt;
    const std::size_t start = found + label.size();
    return paddedVersion(bytes.substr(start, bytes.find_first_not_of("0123456789.", start) - start));
}

} // namespace brv
