#include "platform/zip_archive.h"

#include "platform/text.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace brv {
namespace {

// By the rules of every system, since an archive made on one is unpacked on another.
bool staysInside(const std::string& name)
{
    return !name.empty() && !name.starts_with('/') && !contains(name, ":") &&
           std::ranges::count(split(name, '/'), "..") == 0;
}

bool isLink(zip_t* archive, zip_uint64_t index)
{
    constexpr zip_uint32_t unixFileType = 0170000, unixLink = 0120000;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes);
    return (attributes >> 16 & unixFileType) == unixLink;
}

// Reading to the very end is what makes the library compare the checksum.
std::optional<std::string> contentOf(zip_t* archive, zip_uint64_t index)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0),
                                                                  zip_fclose);
    if (!file)
        return std::nullopt;
    std::string content;
    char buffer[32768];
    while (const zip_int64_t count = zip_fread(file.get(), buffer, sizeof buffer)) {
        if (count < 0)
            return std::nullopt;
        content.append(buffer, std::size_t(count));
    }
    return content;
}

} // namespace

std::optional<ZipArchive> ZipArchive::read(std::string_view bytes)
{
    // The library would take it for an archive without entries.
    if (bytes.empty())
        return std::nullopt;
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive) {
        zip_source_free(source);
        return std::nullopt;
    }

    ZipArchive result;
    const auto count = zip_uint64_t(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* stored = zip_get_name(archive.get(), index, 0);
        const std::string name = replaceAll(stored ? stored : "", "\\", "/");
        auto content = contentOf(archive.get(), index);
        if (!staysInside(name) || isLink(archive.get(), index) || !content)
            return std::nullopt;
        result.entries.push_back({name, std::move(*content)});
    }
    return result;
}

void ZipArchive::unpackInto(const Path& folder) const
{
    for (const Entry& entry : entries) {
        const Path target = folder / entry.name;
        makeFolder(target.parent_path());
        if (!entry.name.ends_with('/'))
            writeFile(target, entry.content);
    }
}

} // namespace brv
