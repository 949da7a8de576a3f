#pragma once

#include "platform/files.h"

#include <vector>

namespace brv {

/// A zip archive that was read whole and found unable to write outside the folder it is unpacked in.
class ZipArchive {
public:
    /// Nothing when the archive is damaged, or has an entry that is absolute, a link, or leaves the folder.
    static std::optional<ZipArchive> read(std::string_view bytes);

    /// Replaces the files that are there. Throws `WriteFailure`.
    void unpackInto(const Path& folder) const;

private:
    struct Entry {
        /// That of a folder ends in "/".
        std::string name;
        std::string content;
    };

    std::vector<Entry> entries;
};

} // namespace brv
