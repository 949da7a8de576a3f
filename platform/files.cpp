#include "platform/files.h"

#include "platform/text.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

namespace brv {

namespace fs = std::filesystem;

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
    // Without the flush, `commit` would rename a file whose last buffer did not fit on the disk.
    QSaveFile out(QString::fromStdU16String(file.u16string()));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes) ||
        !out.flush() || !out.commit())
        throw WriteFailure();
}

void copyFile(const Path& source, const Path& target)
{
    const auto bytes = readFile(source);
    if (!bytes)
        throw WriteFailure();
    writeFile(target, *bytes);
}

bool appendToFile(const Path& file, std::string_view bytes)
{
    QFile out(file);
    return out.open(QIODevice::Append | QIODevice::Unbuffered) &&
           out.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes);
}

PendingFile::PendingFile(Path file) : target(std::move(file)), draft(target)
{
    draft.replace_filename("~" + std::to_string(QRandomGenerator::system()->generate()));
    draft += target.filename();
}

PendingFile::~PendingFile()
{
    std::error_code alreadyGone;
    fs::remove(draft, alreadyGone);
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
