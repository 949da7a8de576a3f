#include "targets.h"

#include "app/cases/case_file.h"
#include "platform/csv.h"
#include "platform/database/table.h"
#include "platform/date.h"
#include "platform/files.h"
#include "platform/formats/dbase.h"
#include "platform/formats/xls_reader.h"
#include "platform/ini_file.h"
#include "platform/markup.h"
#include "platform/number.h"
#include "platform/report/layout.h"
#include "platform/toml_sections.h"
#include "platform/value.h"
#include "platform/zip_archive.h"
#include "reports/documents/page_template.h"

#include <QString>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace brv::fuzz {
namespace {

void promise(bool kept, std::string_view what)
{
    if (!kept)
        throw Broken(std::string(what));
}

/// A folder of this process for the readers that take a file, gone when the process ends.
const Path& scratch()
{
    struct Folder {
        Path path = std::filesystem::temp_directory_path() / ("brevana-fuzz-" + std::to_string(getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

Path fileOf(std::string_view bytes, const std::string& name)
{
    const Path file = scratch() / name;
    writeFile(file, bytes);
    return file;
}

void csv(std::string_view bytes)
{
    parseCsv(bytes);
}

void toml(std::string_view bytes)
{
    parseToml(bytes);
}

void layoutFile(std::string_view bytes)
{
    // The layout may name itself as its template: that must be refused, not followed for ever.
    const Path file = fileOf(bytes, "layout.toml");
    layout::load(file, [&](const std::string&) { return std::optional<Path>(file); });
}

void caseFile(std::string_view bytes)
{
    for (const CaseRow& row : parseCase(bytes).rows) {
        Record record(*row.table);
        row.writeInto(record);
    }
}

void ini(std::string_view bytes)
{
    const Path file = fileOf(bytes, "brv.ini");
    IniFile settings(file);
    settings.get("setup", "firma");
    settings.set("setup", "firma", "7");
    if (!settings.save())
        return;
    promise(IniFile(file).get("setup", "firma") == "7", "a saved setting did not read back");
}

void markup(std::string_view bytes)
{
    for (const Letters letters : {Letters::Utf8, Letters::References}) {
        const std::string safe = escapeMarkup(bytes, letters);
        promise(QString::fromUtf8(safe.data(), std::ssize(safe)).toStdString() == safe, "not UTF-8");
        promise(std::ranges::none_of(safe, [](unsigned char c) { return c < 0x20 || c == 0x7f; }),
                "a control character was left in");
        pugi::xml_document document;
        const std::string element = "<a b=\"" + safe + "\">" + safe + "</a>";
        promise(document.load_string(element.c_str(), pugi::parse_default | pugi::parse_wconv_attribute),
                "the text broke the markup around it");
    }
    // A page that the user wrote, and values from outside: neither may make the other loop.
    const std::string_view page = bytes.substr(0, bytes.size() / 2), value = bytes.substr(bytes.size() / 2);
    fillTemplate(page, {{"nume", Value(value)}, {"rand", Value(value)}}, {{{"nume", Value(value)}}, {}});
}

void dbase(std::string_view bytes)
{
    const auto table = readDbase(fileOf(bytes, "plati.dbf"));
    if (!table)
        return;
    for (const auto& row : table->rows)
        promise(row.size() <= table->columns.size(), "a row is wider than its table");
}

void workbook(std::string_view bytes)
{
    const auto sheet = readXls(fileOf(bytes, "foaie.xls"));
    if (!sheet || sheet->empty())
        return;
    for (const auto& row : *sheet)
        promise(row.size() == sheet->front().size(), "the rows differ in length");
}

void zip(std::string_view bytes)
{
    const auto archive = ZipArchive::read(bytes);
    if (!archive)
        return;
    // Deep enough that an entry climbing out of its folder still lands where it is seen.
    const Path root = scratch() / "zip", folder = root / "a" / "b" / "c" / "d" / "in";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(folder);
    archive->unpackInto(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        promise(!entry.is_symlink(), "the archive made a link");
        const std::string place = entry.path().string(), inside = folder.string();
        promise((inside.starts_with(place) && inside[place.size()] == '/') || place == inside ||
                    place.starts_with(inside + "/"),
                "the archive wrote outside its folder");
    }
    std::filesystem::remove_all(root);
}

void typed(std::string_view bytes)
{
    if (const auto number = Number::parse(bytes))
        promise(Number::parse(number->text()) == round(*number, 8), "a number did not read back");
    Number::leading(bytes);
    if (const auto date = Date::parse(bytes); date && !date->empty())
        promise(Date::parse(date->text()) == date, "a date did not read back");
    // Wider than any field, a number may not keep its digits through a text.
    constexpr std::int64_t widest = powerOfTen(12);
    for (const Kind kind : {Kind::Text, Kind::Int, Kind::Num, Kind::Date, Kind::Flag})
        if (const auto value = Value::parse(bytes, kind);
            value && !(value->isNumeric() && (value->number() >= widest || value->number() <= -widest)))
            promise(Value::parse(value->text(), kind).has_value(), "a value did not read back");
}

constexpr Target all[] = {
    {"csv", csv},       {"toml", toml},   {"layout", layoutFile}, {"case", caseFile}, {"ini", ini},
    {"markup", markup}, {"dbase", dbase}, {"workbook", workbook}, {"zip", zip},       {"typed", typed},
};

} // namespace

std::span<const Target> targets()
{
    return all;
}

const Target* target(std::string_view name)
{
    const auto found = std::ranges::find(all, name, &Target::name);
    return found == std::end(all) ? nullptr : found;
}

} // namespace brv::fuzz
