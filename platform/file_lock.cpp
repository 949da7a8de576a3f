#include "platform/file_lock.h"

#include <QLockFile>

namespace brv {

FileLock::FileLock(const Path& file, const std::string& whenHeld)
    : lock(std::make_unique<QLockFile>(QString::fromStdU16String(file.u16string())))
{
    // Age says nothing: a window may stay open all day.
    lock->setStaleLockTime(0);
    if (lock->tryLock())
        return;
    if (lock->error() == QLockFile::LockFailedError)
        throw Refusal(whenHeld);
    throw WriteFailure();
}

FileLock::~FileLock() = default;

} // namespace brv
