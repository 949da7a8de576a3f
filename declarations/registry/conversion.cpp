#include "declarations/registry/conversion.h"

#include "platform/formats/dbase.h"
#include "platform/formats/xls_reader.h"
#include "platform/text.h"

#include <algorithm>

namespace brv {
namespace {

constexpr int widestField = 254;

/// A to Z, then AA.
std::string columnName(std::size_t index)
{
    const std::string last(1, static_cast<char>('A' + index % 26));
    return index < 26 ? last : columnName(index / 26 - 1) + last;
}

DbaseTable tableOf(const SheetTexts& sheet)
{
    DbaseTable table;
    for (std::size_t column = 0; column < sheet.front().size(); ++column) {
        int width = 1;
        for (const auto& row : sheet)
            width = std::max(width, length(row[column]));
        table.columns.push_back({columnName(column), Kind::Text, std::min(width, widestField)});
    }
    for (const auto& row : sheet)
        table.rows.emplace_back(row.begin(), row.end());
    return table;
}

bool convert(const Path& file, std::string_view mark, const char* tableName)
{
    if (!isFile(file) || upper(file.extension().string()) != ".XLS" || !contains(upper(file.string()), mark))
        return false;
    const auto sheet = readXls(file);
    if (!sheet || sheet->empty() || sheet->front().empty())
        return false;
    try {
        writeDbase(file.parent_path() / tableName, tableOf(*sheet));
    } catch (const WriteFailure&) {
        return false;
    }
    return true;
}

void remember(const Office& office, const char* key, std::string& setting, const std::string& typed)
{
    const std::string path = trim(typed);
    if (path.empty())
        return;
    if (!office.salvvar(key, path))
        throw Refusal(settingsNotSaved);
    setting = path;
}

} // namespace

bool convertRegistryFiles(Office& office, Dialogue& user, const std::string& exportFile,
                          const std::string& registerFile)
{
    remember(office, "revisal1", office.revisal1, exportFile);
    remember(office, "revisal2", office.revisal2, registerFile);

    std::vector<std::string> failed;
    if (!convert(office.revisal1, "EXPORT", "export.dbf"))
        failed.push_back(office.revisal1);
    if (isFile(office.revisal2) && !convert(office.revisal2, "REGISTRUSALARIATI", "export2.dbf"))
        failed.push_back(office.revisal2);
    for (const std::string& file : failed)
        user.error(cat("Fisierul ", file, " nu a putut fi convertit !"));
    return failed.empty();
}

} // namespace brv
