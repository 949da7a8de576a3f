#pragma once

#include "platform/files.h"

#include <memory>

class QLockFile;

namespace brv {

/// Keeps other users from one piece of work for as long as it lives, without holding the database.
/// A lock left behind by a program that crashed on this computer is taken over.
class FileLock {
public:
    /// Throws a `Refusal` with that text while somebody else holds it, and `WriteFailure`.
    FileLock(const Path& file, const std::string& whenHeld);
    ~FileLock();

private:
    std::unique_ptr<QLockFile> lock;
};

} // namespace brv
