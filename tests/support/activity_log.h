#pragma once

#include "frame/office.h"

namespace brv::test {

/// Everything that the installation has logged.
inline std::string activityLog(const Office& office)
{
    std::string text;
    if (isFolder(office.folder / "log"))
        for (const Path& file : std::filesystem::directory_iterator(office.folder / "log"))
            text += readFile(file).value();
    return text;
}

} // namespace brv::test
