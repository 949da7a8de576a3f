#pragma once

#include "platform/date.h"
#include "platform/files.h"

namespace brv {

/// The storage work that no calculation can do without, in bare SQLite and one transaction: reads
/// every contract of a company's file, writes it back and appends it to the archive.
void rewriteAndArchive(const Path& database, Month month);

/// Waits until a file that was just written is on the disk, so that no later commit pays for it.
void syncToDisk(const Path& file);

} // namespace brv
