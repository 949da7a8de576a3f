#pragma once

#include "frame/dialogue.h"
#include "frame/office.h"

namespace brv {

/// A button of the personal-data page and the layouts that it prints, in order.
struct EmployeeDocument {
    std::string caption;
    std::vector<std::string> layouts;
};

/// The eight ways in which a contract ends.
const std::vector<EmployeeDocument>& terminationDocuments();
const std::vector<EmployeeDocument>& otherDocuments();

/// Prints from the stored contract; nothing for a code that is not stored.
void printDocument(const Office& office, Dialogue& user, const EmployeeDocument& document, int coda);

} // namespace brv
