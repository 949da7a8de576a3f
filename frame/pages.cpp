#include "frame/pages.h"

namespace brv {

void openPage(Dialogue& user, const Path& file)
{
    // The desktop may report a file as opened that no program takes, so where it lies is always said.
    if (user.open(file))
        user.note(cat("Fisierul este in ", file.string()));
    else
        user.warn(cat("Fisierul a fost scris, dar nu a putut fi deschis:\n", file.string()));
}

void showPage(Dialogue& user, const html::Page& page, const Path& file)
{
    page.save(file);
    openPage(user, file);
}

} // namespace brv
