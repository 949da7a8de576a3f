#pragma once

#include "d112/filing/file_names.h"
#include "d112/filing/rectification.h"
#include "frame/dialogue.h"

// What the D112 screen does. A month that has no declaration yet is computed first; one that has
// is taken as it was stored.
namespace brv::d112 {

/// Writes the XML file and, if so asked, hands it to the validator. The file written.
Path fileDeclaration(const Office& office, Dialogue& user, Month month, Split split = Split::None,
                     Rectification rectification = {}, bool validate = false);

/// Computes the month again from its archive.
void rebuildDeclaration(const Office& office, Dialogue& user, Month month);

void showEmployerAnnex(const Office& office, Dialogue& user, Month month, Split split);
void showInsuredAnnex(const Office& office, Dialogue& user, Month month, Split split, int rowsPerPage);

} // namespace brv::d112
