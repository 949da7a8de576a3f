#pragma once

#include "platform/files.h"

#include <map>
#include <vector>

// What the developers' tools have in common.
namespace brv {

struct Arguments {
    std::vector<std::string> plain;
    /// "--keep DIR" by "--keep".
    std::map<std::string, std::string> options;
};

struct Tool {
    const char* usage;
    std::size_t plainArguments;
    std::vector<std::string> options;
    int (*work)(const Arguments&);

    /// The exit status: that of the work, or 2 for wrong arguments and for an error.
    int run(int argc, char** argv) const;
};

/// An empty folder that goes away with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    Path path;
};

} // namespace brv
