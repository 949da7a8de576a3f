#pragma once

#include "d112/declaration.h"
#include "platform/html.h"
#include "tables/d112_schema.h"

// The declaration in the shape of the official forms. The annexes compute nothing.
namespace brv::d112 {

/// Anexa 1.1.
html::Page employerAnnex(const Declaration& declaration, const std::vector<D112r>& subsidyNames);

/// Anexa 1.2: every insured person begins a sheet.
html::Page insuredAnnex(const Declaration& declaration, int rowsPerPage);

} // namespace brv::d112
