#include "frame/printing.h"

#include "frame/address.h"
#include "frame/own_files.h"
#include "platform/text.h"
#include "tables/calendar.h"

namespace brv {
namespace {

Document typeset(const Office& office, const Path& file, Report report)
{
    const Firma firma = office.firma();
    report.values.with(firma, "firma")
        .set("adresa_firma", postalAddress(firma))
        .set("luna_lucru", monthText(office.db(), office.month))
        .set("azi", Date::today());
    return {layout::load(file, [&](const std::string& name) { return findLayout(office, name); }), report};
}

} // namespace

std::optional<Path> findLayout(const Office& office, const std::string& name)
{
    const std::string file = safeName(name + ".toml");
    if (const auto own = findOwnFile(office, file))
        return own;

    std::error_code missing;
    for (const Path& delivered :
         std::filesystem::recursive_directory_iterator(programFolder() / "rapoarte", missing))
        if (delivered.filename() == file)
            return delivered;
    return std::nullopt;
}

Document pagesOf(const Office& office, Report report)
{
    const auto file = findLayout(office, report.layout);
    if (!file)
        throw Refusal(cat("Macheta de listare ", report.layout, " nu a fost gasita!"));
    return typeset(office, *file, std::move(report));
}

void listeaza(const Office& office, Dialogue& user, Report report)
{
    const std::string name = report.layout;
    const auto found = findLayout(office, name);
    const Path file =
        found ? *found : user.chooseFile(cat("Unde este macheta ", name, " ?"), "Machete (*.toml)");
    if (!file.empty())
        user.preview(typeset(office, file, std::move(report)), name);
}

} // namespace brv
