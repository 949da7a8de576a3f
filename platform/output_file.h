#pragma once

#include "platform/files.h"

#include <memory>

class QFile;

namespace brv {

/// A file written piece by piece. It takes the place of an earlier one at `commit` and leaves no
/// trace otherwise. Failures throw a `Refusal` that tells creating from writing.
class OutputFile {
public:
    explicit OutputFile(const Path& target);
    ~OutputFile();

    void write(std::string_view bytes);
    void commit();

private:
    PendingFile pending;
    std::unique_ptr<QFile> draft;
};

} // namespace brv
