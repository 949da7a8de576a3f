#pragma once

#include "platform/error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class QFile;

namespace brv {

using Path = std::filesystem::path;

/// A file or folder could not be written. A caller that has words of its own catches it.
class WriteFailure : public Refusal {
public:
    WriteFailure() : Refusal("Fisierul nu a putut fi scris!") {}
};

/// The folder of the running executable, where the delivered files lie.
Path programFolder();

bool isFile(const Path& file);
bool isFolder(const Path& folder);
std::optional<std::string> readFile(const Path& file);

/// Makes the folder and those above it. Throws `WriteFailure`.
void makeFolder(const Path& folder);
/// Replaces the file whole or leaves the old one. Throws `WriteFailure`.
void writeFile(const Path& file, std::string_view bytes);
/// Like `writeFile`, with the bytes of another file.
void copyFile(const Path& source, const Path& target);
/// Flushes the file and waits until its bytes are on the disk: renamed before, it could stand there cut
/// short.
bool reachesTheDisk(QFile& file);
/// When the file was last written, as the user reads it: "12.11.2025 14:30".
std::string writtenAt(const Path& file);
/// In a single write, so that the lines of several running copies never mix.
bool appendToFile(const Path& file, std::string_view bytes);

/// Where the drafts of a folder's files are written: a hidden folder inside it, on the same file system
/// so that the rename into place stays atomic, and out of sight of every file chooser.
Path draftsFolderOf(const Path& folder);
/// Removes what writers stopped halfway left among the drafts of the folder and of those below it, down
/// to `depth` levels. A draft written within the last minutes may be another running copy's, and stays.
void clearDrafts(const Path& folder, int depth);

/// A file that a library writes by name: built among the drafts of its target's folder, renamed into
/// place by `commit` and removed otherwise. Throws `WriteFailure` when the drafts cannot be made.
class PendingFile {
public:
    explicit PendingFile(Path target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const Path& path() const { return draft; }
    /// Throws `WriteFailure`.
    void commit();

private:
    Path target;
    Path draft;
};

/// One file or folder name made from stored text, unable to leave its folder on any system.
std::string safeName(std::string_view name);

} // namespace brv
