#pragma once

#include "frame/office.h"

// Settings of the whole installation. When they cannot be stored, a `Refusal` is thrown and the
// office keeps the old ones.
namespace brv {

/// The export folder, the D112 folder and the validator's jar. A blank one stays as it was.
void storeDeclarationPaths(Office& office, std::string_view dirdisc, std::string_view dir112,
                           std::string_view softj);

/// The templates of `transNume` for the two files of the old medical-leave declaration.
void storeNameTemplates(Office& office, std::string_view first, std::string_view second);

} // namespace brv
