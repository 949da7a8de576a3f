#include "platform/ini_file.h"

#include "platform/text.h"

#include <SimpleIni.h>

namespace brv {

struct IniFile::Entries : CSimpleIniA {};

IniFile::IniFile(Path path) : file(std::move(path)), entries(std::make_unique<Entries>())
{
    entries->SetSpaces(false);
    std::error_code unknown;
    if (const auto bytes = readFile(file))
        wasRead = entries->LoadData(*bytes) >= 0;
    else
        wasRead = !std::filesystem::exists(file, unknown);
}

IniFile::~IniFile() = default;

std::optional<std::string> IniFile::get(const std::string& section, const std::string& key) const
{
    const std::string value = trim(entries->GetValue(section.c_str(), key.c_str(), ""));
    return value.empty() ? std::nullopt : std::optional(value);
}

void IniFile::set(const std::string& section, const std::string& key, const std::string& value)
{
    // A line break would let a typed value add keys of its own.
    const std::string line = replaceAll(replaceAll(value, "\r", " "), "\n", " ");
    entries->SetValue(section.c_str(), key.c_str(), line.c_str());
}

bool IniFile::save() const
{
    std::string bytes;
    if (!wasRead || entries->Save(bytes) < 0)
        return false;
    try {
        writeFile(file, bytes);
        return true;
    } catch (const WriteFailure&) {
        return false;
    }
}

} // namespace brv
