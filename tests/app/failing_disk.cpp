#include "app/failing_disk.h"

#include <sqlite3.h>

#include <csignal>
#include <map>

namespace brv::test::disk {
namespace {

struct Methods : sqlite3_io_methods {
    const sqlite3_io_methods* real;
};

sqlite3_vfs* realSystem = nullptr;
int counted = 0, spoilt = 0;
Fault plannedFault = Fault::FailsOnce;

bool fails()
{
    ++counted;
    if (spoilt == 0 || counted < spoilt)
        return false;
    if (plannedFault == Fault::KillsTheProcess)
        raise(SIGKILL);
    return counted == spoilt || plannedFault == Fault::FailsFromThenOn;
}

const sqlite3_io_methods& real(sqlite3_file* file)
{
    return *static_cast<const Methods*>(file->pMethods)->real;
}

Methods watched(const sqlite3_io_methods* original)
{
    Methods methods{*original, original};
    methods.xWrite = [](sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
        if (!fails())
            return real(file).xWrite(file, bytes, size, offset);
        // A full disk takes what still fits.
        real(file).xWrite(file, bytes, size / 2, offset);
        return SQLITE_FULL;
    };
    methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
        return fails() ? SQLITE_IOERR_TRUNCATE : real(file).xTruncate(file, size);
    };
    methods.xSync = [](sqlite3_file* file, int flags) {
        return fails() ? SQLITE_IOERR_FSYNC : real(file).xSync(file, flags);
    };
    return methods;
}

int openWatched(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* grantedFlags)
{
    // Databases and journals come with different methods.
    static std::map<const sqlite3_io_methods*, Methods> known;
    const int result = realSystem->xOpen(realSystem, name, file, flags, grantedFlags);
    if (file->pMethods)
        file->pMethods = &known.try_emplace(file->pMethods, watched(file->pMethods)).first->second;
    return result;
}

} // namespace

void install()
{
    realSystem = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs layer = *realSystem;
    layer.zName = "failing";
    layer.xOpen = openWatched;
    layer.xDelete = [](sqlite3_vfs*, const char* name, int syncsFolder) {
        return fails() ? SQLITE_IOERR_DELETE : realSystem->xDelete(realSystem, name, syncsFolder);
    };
    sqlite3_vfs_register(&layer, true);
}

void spoil(int call, Fault fault)
{
    counted = 0;
    spoilt = call;
    plannedFault = fault;
}

int calls()
{
    return counted;
}

} // namespace brv::test::disk
