#include "frame/own_files.h"

namespace brv {

std::optional<Path> findOwnFile(const Office& office, const std::string& name)
{
    const Soc company = office.company();
    for (const Path& folder :
         {office.folderOf(company), office.folder / "liste" / safeName(company.dir), office.folder / "liste"})
        if (isFile(folder / name))
            return folder / name;
    return std::nullopt;
}

} // namespace brv
