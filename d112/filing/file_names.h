#pragma once

#include "frame/office.h"

namespace brv::d112 {

/// How the files are spread over subfolders of the D112 folder.
enum class Split { None = 1, ByMonth, ByCompany };

/// The path of the month's files, up to their endings. Makes the subfolder, or throws a `Refusal`.
std::string genfis(const Office& office, Month month, Split split = Split::None);

} // namespace brv::d112
