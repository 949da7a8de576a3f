#pragma once

#include "frame/dialogue.h"
#include "platform/database/database.h"

namespace brv {

/// $BREVANA_NOMENCLATOARE, else `nomenclatoare` beside the program.
Path nationalListsFolder();

/// Fills each national list that is still empty from its CSV file in the folder, if the file is
/// there. A faulty file is reported and leaves its list empty; the others are still loaded.
void loadNationalLists(Database& db, Dialogue& user, const Path& folder = nationalListsFolder());

} // namespace brv
