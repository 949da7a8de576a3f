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

// The kind cannot be given on the command line together with a window.
void preselect(const Path& settingsFile, const Path& folder, std::string_view kind)
{
    const auto settings = readFile(settingsFile);
    if (!settings)
        return;
    const std::pair<std::string_view, std::string> keys[] = {{"defFolder=", propertyValue(folder.string())},
                                                             {"tipDeclaratie=", std::string(kind)}};
    std::vector<std::string> lines = split(replaceAll(*settings, "\r\n", "\n"), '\n');
    for (std::string& line : lines)
        for (const auto& [key, value] : keys)
            if (line.starts_with(key))
                line = cat(key, value);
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
