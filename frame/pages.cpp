#include "frame/pages.h"

namespace brv {

void showPage(Dialogue& user, const html::Page& page, const Path& file)
{
    page.save(file);
    if (!user.open(file))
        user.warn(cat("Fisierul a fost scris, dar nu a putut fi deschis:\n", file.string()));
}

} // namespace brv
