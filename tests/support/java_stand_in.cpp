/*
 * Puts a shell script called java first on PATH and reads back the record it leaves. PATH belongs
 * to the whole process; the destructor restores the value saved at construction.
 */
#include "support/java_stand_in.h"

#include "platform/text.h"

#include <thread>

namespace brv::test {

JavaStandIn::JavaStandIn() : searchPath(getenv("PATH"))
{
    makeFolder(settings.parent_path());
    writeFile(jar, "");
    // The record is moved into place when complete, so call cannot read half of it.
    writeFile(folder.path / "java", R"(#!/bin/sh
printf '%s\n' "$PWD" "$@" > "$0.begun" && /bin/mv "$0.begun" "$0.called"
)");
    permissions(folder.path / "java", std::filesystem::perms::owner_all);
    setenv("PATH", (folder.path.string() + ":" + searchPath).c_str(), true);
}

JavaStandIn::~JavaStandIn()
{
    setenv("PATH", searchPath.c_str(), true);
}

std::vector<std::string> JavaStandIn::call() const
{
    const Path record = folder.path / "java.called";
    // Gives up after about 30 seconds, and a missing record then reads as empty.
    for (int tries = 0; tries < 3000 && !isFile(record); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return split(trim(readFile(record).value_or("")), '\n');
}

void JavaStandIn::uninstallJava() const
{
    setenv("PATH", jar.parent_path().c_str(), true);
}

} // namespace brv::test
