#include "platform/exclusive_use.h"

#include <QLockFile>

namespace brv {

ExclusiveUse::ExclusiveUse(const Path& folder, const std::string& name, const std::string& refusal)
    : lock(std::make_unique<QLockFile>(QString::fromStdU16String((folder / (name + ".lock")).u16string())))
{
    // A window may stay open for hours: age alone does not make its lock stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock())
        return;
    if (lock->error() == QLockFile::LockFailedError)
        throw Refusal(refusal);
    throw WriteFailure();
}

ExclusiveUse::~ExclusiveUse() = default;

} // namespace brv
