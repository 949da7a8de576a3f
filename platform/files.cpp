#include "platform/files.h"

#include "platform/text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <chrono>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace brv {

namespace fs = std::filesystem;

namespace {

const Path draftsName = ".ciorne";

void hide([[maybe_unused]] const Path& folder)
{
#ifdef _WIN32
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_HIDDEN);
#endif
}

bool isDraft(const Path& file)
{
    return file.parent_path().filename() == draftsName;
}

} // namespace

Path programFolder()
{
    // The developers' tools run without an application object.
    if (!QCoreApplication::instance())
        return fs::canonical("/proc/self/exe").parent_path();
    return QCoreApplication::applicationDirPath().toStdU16String();
}

bool isFile(const Path& file)
{
    std::error_code unreadable;
    return fs::is_regular_file(file, unreadable);
}

bool isFolder(const Path& folder)
{
    std::error_code unreadable;
    return fs::is_directory(folder, unreadable);
}

std::optional<std::string> readFile(const Path& file)
{
    QFile in(file);
    if (!isFile(file) || !in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

void makeFolder(const Path& folder)
{
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (!isFolder(folder))
        throw WriteFailure();
}

void writeFile(const Path& file, std::string_view bytes)
{
    // A draft is itself written in place: it replaces nothing.
    std::optional<PendingFile> pending;
    if (!isDraft(file))
        pending.emplace(file);
    QFile out(pending ? pending->path() : file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes) ||
        !reachesTheDisk(out))
        throw WriteFailure();
    out.close();
    if (pending)
        pending->commit();
}

void copyFile(const Path& source, const Path& target)
{
    const auto bytes = readFile(source);
    if (!bytes)
        throw WriteFailure();
    writeFile(target, *bytes);
}

std::string writtenAt(const Path& file)
{
    return QFileInfo(QString::fromStdU16String(file.u16string()))
        .lastModified()
        .toString("dd.MM.yyyy HH:mm")
        .toStdString();
}

bool reachesTheDisk(QFile& file)
{
    if (!file.flush())
        return false;
#ifdef _WIN32
    return _commit(file.handle()) == 0;
#else
    return fsync(file.handle()) == 0;
#endif
}

bool appendToFile(const Path& file, std::string_view bytes)
{
    QFile out(file);
    return out.open(QIODevice::Append | QIODevice::Unbuffered) &&
           out.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes);
}

Path draftsFolderOf(const Path& folder)
{
    return folder / draftsName;
}

void clearDrafts(const Path& folder, int depth)
{
    using namespace std::chrono_literals;
    std::error_code unreadable;
    const auto written = fs::file_time_type::clock::now() - 10min;
    for (fs::directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        if (!entry->is_directory(unreadable))
            continue;
        if (entry->path().filename() != draftsName) {
            if (depth > 0)
                clearDrafts(entry->path(), depth - 1);
            continue;
        }
        std::error_code gone;
        for (fs::directory_iterator draft(entry->path(), gone); !gone && draft != end; draft.increment(gone))
            if (draft->last_write_time(unreadable) < written && !unreadable)
                fs::remove_all(draft->path(), unreadable);
        // Only once it is empty.
        fs::remove(entry->path(), gone);
    }
}

PendingFile::PendingFile(Path file) : target(std::move(file))
{
    // The target's own folder is the caller's to make.
    if (!isFolder(target.parent_path()))
        throw WriteFailure();
    const Path drafts = draftsFolderOf(target.parent_path());
    // The draft is made at once, so that the folder is never empty while it is written. Another copy of
    // the program that ends a write removes the folder when it finds it empty, possibly between our
    // making it and our draft appearing in it: then it is made again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::error_code failure;
        if (!isFolder(drafts)) {
            if (!fs::create_directory(drafts, failure) && !isFolder(drafts))
                continue;
            hide(drafts);
        }
        draft = drafts / ("~" + std::to_string(QRandomGenerator::system()->generate()));
        draft += target.filename();
        QFile claimed(QString::fromStdU16String(draft.u16string()));
        if (claimed.open(QIODevice::NewOnly))
            return;
    }
    throw WriteFailure();
}

PendingFile::~PendingFile()
{
    std::error_code alreadyGone;
    fs::remove(draft, alreadyGone);
    // Only once it is empty: the folder shows in no listing while nothing is being written.
    fs::remove(draft.parent_path(), alreadyGone);
}

void PendingFile::commit()
{
    std::error_code failure;
    fs::rename(draft, target, failure);
    if (failure)
        throw WriteFailure();
}

std::string safeName(std::string_view name)
{
    std::string safe(name);
    for (char& c : safe)
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7F' || contains("/\\:*?\"<>|", {&c, 1}))
            c = '_';
    if (safe.starts_with('.'))
        safe.front() = '_';
    return safe;
}

} // namespace brv
