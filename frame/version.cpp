#include "frame/version.h"

#include "platform/text.h"

namespace brv {

std::string paddedVersion(std::string_view version)
{
    const std::string head = left(version, 4);
    return head + padLeft(version.substr(head.size()), 4, '0');
}

std::string pcversiune()
{
    return paddedVersion(BREVANA_VERSION);
}

} // namespace brv
