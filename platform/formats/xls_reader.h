#pragma once

#include "platform/files.h"

#include <vector>

namespace brv {

/// Rows of equal length.
using SheetTexts = std::vector<std::vector<std::string>>;

/// The first sheet of a binary workbook, with numbers in plain digits and dates as YYYY-MM-DD;
/// nothing when the file is no such workbook.
std::optional<SheetTexts> readXls(const Path& file);

} // namespace brv
