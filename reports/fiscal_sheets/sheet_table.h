#pragma once

#include "platform/database/database.h"
#include "platform/formats/dbase.h"
#include "tables/firma.h"

namespace brv {

/// The table `ff8`: the employer, then for each valid personal code a row for the main job and one
/// for the other dependent work, with the year's amounts and dependants month by month.
DbaseTable fiscalSheetTable(const Reader& db, const Firma& firma, int year);

} // namespace brv
