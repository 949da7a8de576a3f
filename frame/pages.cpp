#include "frame/pages.h"

namespace brv {

void openPage(Dialogue& user, const Path& file)
{
    if (!user.open(file))
        user.warn(cat("Fisierul a fost scris, dar nu a putut fi deschis:\n", file.string()));
}

void showPage(Dialogue& user, const html::Page& page, const Path& file)
{
    page.save(file);
    openPage(user, file);
}

} // namespace brv
