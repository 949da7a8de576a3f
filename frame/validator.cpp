#include "frame/validator.h"

#include "platform/desktop.h"
#include "platform/text.h"

namespace brv {
namespace {

// The validator's reader knows these two escapes and no others.
std::string propertyValue(std::string_view text)
{
    return replaceAll(replaceAll(text, "\\", "\\\\"), ":", "\\:");
}

// The kind cannot be given on the command line together with a window. Without its key the window
// would offer the kind of its own last run, another declaration; the validator itself appends the
// keys that it lacks, so one appended here is as it would write it.
void preselect(const Path& settingsFile, const Path& folder, std::string_view kind)
{
    if (!isFolder(settingsFile.parent_path()))
        return;
    const auto settings = readFile(settingsFile);
    if (!settings && isFile(settingsFile))
        return;
    const std::pair<std::string_view, std::string> keys[] = {{"defFolder=", propertyValue(folder.string())},
                                                             {"tipDeclaratie=", std::string(kind)}};
    std::vector<std::string> lines = split(replaceAll(settings.value_or(""), "\r\n", "\n"), '\n');
    bool namesKind = false;
    for (std::string& line : lines)
        for (const auto& [key, value] : keys)
            if (line.starts_with(key)) {
                line = cat(key, value);
                namesKind |= key == keys[1].first;
            }
    if (!namesKind) {
        if (!lines.empty() && lines.back().empty())
            lines.pop_back();
        lines.push_back(cat(keys[1].first, keys[1].second));
        lines.emplace_back();
    }
    try {
        writeFile(settingsFile, join(lines, "\r\n"));
    } catch (const WriteFailure&) {
        // A read-only installation still validates: the user picks the kind in its window.
    }
}

} // namespace

Validator openDeclJava(const Setup& setup, Dialogue& user, const Path& file, std::string_view kind)
{
    if (!isFile(setup.softj))
        return Validator::NotInstalled;
    const Path jar = absolute(Path(setup.softj));
    const Path declaration = absolute(file).make_preferred();
    preselect(jar.parent_path() / "config" / "config.properties", declaration.parent_path(), kind);
    if (startProgram("java", {"-jar", jar.string(), declaration.string()}, jar.parent_path()))
        return Validator::Started;
    user.warn("Softul de validare nu a putut fi pornit!");
    return Validator::WouldNotStart;
}

} // namespace brv
