#include "frame/export_files.h"

#include "platform/text.h"
#include "tables/installation.h"

namespace brv {

bool copyFis(Dialogue& user, const Path& source, const std::string& name, const Path& folder,
             const std::vector<std::string>& subfolders)
{
    if (!isFolder(folder))
        return false;
    try {
        Path target = folder;
        for (auto subfolder = subfolders.begin(); subfolder != subfolders.end() && !subfolder->empty();
             ++subfolder)
            target /= safeName(*subfolder);
        makeFolder(target);
        copyFile(source, target / safeName(name));
    } catch (const WriteFailure&) {
        return false;
    }
    user.note("Fisier copiat");
    return true;
}

std::string transNume(std::string_view pattern, std::string_view fiscalCode, Month month,
                      std::string_view county)
{
    const std::pair<const char*, std::string> placeholders[] = {
        {"!", std::string(fiscalCode)},  {"?", zeroFata(month.year, 4)}, {"#", zeroFata(month.year % 100, 2)},
        {"$", zeroFata(month.month, 2)}, {"%", cat(month.month)},        {"&", trim(county)},
    };
    std::string name = trim(pattern);
    for (const auto& [mark, value] : placeholders)
        name = replaceAll(name, mark, value);
    return safeName(name + ".dbf");
}

std::string numeFisSan(const Reader& db, HealthFile type, std::string_view fiscalCode, Month month,
                       int countyCode, std::string_view county)
{
    constexpr int anyCounty = 121;
    const auto templateOf = [&](int code) {
        return db.first<Formatsan>(where("judtip = ?", code * 100 + int(type)));
    };
    const Formatsan row = templateOf(countyCode).value_or(templateOf(anyCounty).value_or(Formatsan()));

    const std::string name = transNume(row.format, fiscalCode, month, county);
    return month > Month{2007, 9} ? "1" + name.substr(left(name, 1).size()) : name;
}

} // namespace brv
