#pragma once

#include "platform/files.h"

#include <memory>

class QLockFile;

namespace brv {

/// Keeps other users away from one piece of work for as long as it lives, also while dialogs wait,
/// without locking the database. What a crashed program held is free again.
class ExclusiveUse {
public:
    /// Throws a `Refusal` with that text when somebody else has the work of that name in the folder.
    ExclusiveUse(const Path& folder, const std::string& name, const std::string& refusal);
    ~ExclusiveUse();

private:
    std::unique_ptr<QLockFile> lock;
};

} // namespace brv
