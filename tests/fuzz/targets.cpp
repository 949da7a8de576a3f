#include "targets.h"

#include "app/cases/case_file.h"
#include "declarations/d100/import_files.h"
#include "declarations/d100/obligations.h"
#include "frame/version.h"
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
#include "platform/text.h"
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

/// The lines of a file the way the tax office's program reads them: without the empty ones.
std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines = split(replaceAll(std::string(text), "\r\n", "\n"), '\n');
    std::erase(lines, "");
    return lines;
}

void d100Files(std::string_view bytes)
{
    // The files are shared with the tax office's program, which may have written anything there:
    // the period's line takes the obligation, and the lines of other periods stay as they were.
    const std::string key = "12345674,03,2009";
    const d100::Obligation obligation{.position = {.tip = "1", .cod3 = "412"}, .amount = 1250};
    const Path file = fileOf(bytes, "dec100t.txt");
    d100::declarePeriod(file, "12345674", {2009, 3}, {obligation});
    const auto others = [&](std::vector<std::string> lines) {
        std::erase_if(lines, [&](const std::string& line) { return line.starts_with(key); });
        return lines;
    };
    const std::vector<std::string> written = linesOf(readFile(file).value_or(""));
    const auto period =
        std::ranges::find_if(written, [&](const std::string& line) { return line.starts_with(key); });
    promise(period != written.end() && contains(*period, ",1,412,1250,"),
            "the period's line lacks the obligation");
    promise(others(written) == others(linesOf(bytes)), "a line of another period was changed");
    d100::declareAmounts(fileOf(bytes, "imp100t.txt"), {2007, 3}, {obligation});
}

void versionStamp(std::string_view bytes)
{
    // Another build of the program, downloaded: its version is read without running it.
    if (const auto version = versionOfProgram(fileOf(bytes, "brevana")))
        promise(version->find_first_not_of("0123456789.") == std::string::npos, "a version of other signs");
    paddedVersion(bytes);
}

constexpr Target all[] = {
    {"csv", csv}, {"toml", toml},     {"layout", layoutFile}, {"case", caseFile},
    {"ini", ini}, {"markup", markup}, {"dbase", dbase},       {"workbook", workbook},
    {"zip", zip}, {"typed", typed},   {"d100", d100Files},    {"version", versionStamp},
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
